#include "sicom/writers/licitacoes/processos.h"

#include "core/util/text.h"
#include "sicom/generation/arquivo.h"
#include "sicom/generation/remessa.h"
#include "sicom/writers/licitacoes/cotacao.h"

#include <algorithm>
#include <tuple>

namespace sicom::licitacoes {
namespace {

// The processes of the entity homologated in the month, as every query below narrows its rows to them.
constexpr char kDoMes[] = R"(
    SELECT LA.NUMLIC FROM CADLICITACAO LA JOIN CADLIC LI ON LI.NUMLIC = LA.NUMLIC
    WHERE LA.EMPRESA = :entidade AND LI.COMP = '3' AND LI.DTHOM BETWEEN :inicio AND :fim)";

QString DoMes(const char* consulta) {
    return QString(consulta).replace(":doMes", kDoMes);
}

constexpr char kProcessos[] = R"(
    SELECT LA.NUMLIC, LA.MODLIC, LA.LICITACAO, LA.CHAMADAPUB AS CHAMADAPUB_COMPRA, LI.ANO, LI.NUMERO,
           LI.REGISTROPRECO, LI.CHAMADAPUB, LI.CARONA, LI.OBRA, LI.DISCR, LI.DISCR7, LI.DISCR9, LI.DISCR10,
           LI.ARTIGO_INCISO, LI.PRAZOEX, LI.PRAZOEXTP, LI.DTENV, LI.DATAE, LI.DTREAL, LI.DTHOM, LI.DTADJ,
           LI.PROCESSO_DATA, LI.PROCLIC_ORGAO_CARONA, LI.NOME_ORGAO_CARONA_RP, LI.DTAUTORIZA_CARONA_RP, T.CODAUDESP,
           (SELECT FIRST 1 P.DTPUB FROM PUBLICLIC P WHERE P.NUMLIC = LI.NUMLIC AND P.EDITAL = 'S'
            ORDER BY P.CODPUBL) AS PUBLICACAO_EDITAL,
           (SELECT FIRST 1 P.DTPUB FROM PUBLICLIC P WHERE P.NUMLIC = LI.NUMLIC ORDER BY P.CODPUBL) AS PUBLICACAO,
           (SELECT FIRST 1 P.TIPOPUBL FROM PUBLICLIC P WHERE P.NUMLIC = LI.NUMLIC ORDER BY P.CODPUBL) AS VEICULO,
           (SELECT MAX(S.SESSAO) FROM CADLIC_SESSAO S WHERE S.NUMLIC = LI.NUMLIC) AS ULTIMA_SESSAO
    FROM CADLICITACAO LA
    JOIN CADLIC LI ON LI.NUMLIC = LA.NUMLIC
    JOIN TABEMPRESA T ON T.EMPRESA = LA.EMPRESA
    WHERE LA.EMPRESA = :entidade AND LI.COMP = '3' AND LI.DTHOM BETWEEN :inicio AND :fim
    ORDER BY LA.NUMLIC)";

constexpr char kItens[] = R"(
    SELECT I.NUMLIC, I.ITEM, I.LOTELIC, I.VAMED1, I.QUAN1, I.TIPOEXECUCAO, P.DISC1, P.UNID1, M.TCEMT_COD,
           LO.DESCR AS DESCRICAO_LOTE, X.EMPRESA AS EMPRESA_CC, TU.CODLO AS CODLO_CC, TU.CODAUDESP AS UNIDADE_CC,
           (SELECT FIRST 1 SOL.DTORC FROM CADORC SOL JOIN ICADORC IC ON IC.ID_CADORC = SOL.ID_CADORC
            WHERE SOL.NUMLIC = I.NUMLIC AND IC.ITEM = I.ITEMORC ORDER BY SOL.ID_CADORC) AS COTACAO,
           (SELECT FIRST 1 SOL.DTORC FROM CADORC SOL JOIN CADPROLIC_DETALHE LID ON LID.ID_CADORC = SOL.ID_CADORC
            WHERE LID.NUMLIC = I.NUMLIC AND LID.ITEM_CADPROLIC = I.ITEM ORDER BY SOL.ID_CADORC) AS COTACAO_DETALHE
    FROM CADPROLIC I
    LEFT JOIN CADEST P ON P.CADPRO = I.CADPRO
    LEFT JOIN CADUNIMEDIDA M ON M.SIGLA = P.UNID1
    LEFT JOIN CADLOTELIC LO ON LO.NUMLIC = I.NUMLIC AND LO.LOTELIC = I.LOTELIC
    LEFT JOIN CENTROCUSTO X ON X.CODCCUSTO = I.CODCCUSTO
    LEFT JOIN TABUNIDADE TU ON TU.PODER = X.PODER AND TU.ORGAO = X.ORGAO AND TU.UNIDADE = COALESCE(X.UNIDADE, '00')
    WHERE I.NUMLIC IN (:doMes)
    ORDER BY I.NUMLIC, I.ITEM, IIF(X.EMPRESA = :entidade, 0, 1), X.EMPRESA)";

constexpr char kLotes[] = R"(
    SELECT LO.NUMLIC, LO.LOTELIC, LO.DESCR FROM CADLOTELIC LO WHERE LO.NUMLIC IN (:doMes)
    ORDER BY LO.NUMLIC, LO.LOTELIC)";

constexpr char kSituacoes[] = R"(
    SELECT S.NUMLIC, S.SESSAO, S.ITEMP, S.ITEM, S.LOTELIC FROM CADPRO_STATUS S WHERE S.NUMLIC IN (:doMes)
    ORDER BY S.NUMLIC, S.SESSAO, S.ITEMP)";

// The bidders, their partners and the phase responsibles.
constexpr char kPessoas[] = R"(
    SELECT F.CODIF, F.CODTIP, F.NOMEFOR, F.NOMFOR_FANT, F.INSMF, F.ESTRANGEIRO_DOC, F.INEST, F.ENDER, F.BAIRRO,
           F.CEPCI, F.UF, F.CEP, F.TELEF, F.EMAIL, F.CARGO
    FROM DESFOR F
    JOIN (SELECT FL.CODIF FROM PROLICS FL WHERE FL.NUMLIC IN (:doMes)
          UNION
          SELECT FS.CODIF_SOCIO FROM PROLICS FL JOIN DESFOR_SOCIOS FS ON FS.CODIF = FL.CODIF
          WHERE FL.NUMLIC IN (:doMes)
          UNION
          SELECT R.CODIF FROM RESPFASELIC R WHERE R.NUMLIC IN (:doMes)) P ON P.CODIF = F.CODIF
    ORDER BY F.CODIF)";

constexpr char kLicitantes[] = R"(
    SELECT FL.NUMLIC, FL.SESSAO, FL.CODIF FROM PROLICS FL WHERE FL.NUMLIC IN (:doMes)
    ORDER BY FL.NUMLIC, FL.SESSAO, FL.CODIF)";

constexpr char kSocios[] = R"(
    SELECT DISTINCT FS.CODIF, FS.CODIF_SOCIO, FS.CARGOSOCIO
    FROM PROLICS FL JOIN DESFOR_SOCIOS FS ON FS.CODIF = FL.CODIF
    WHERE FL.NUMLIC IN (:doMes)
    ORDER BY FS.CODIF, FS.CODIF_SOCIO)";

constexpr char kCertidoes[] = R"(
    SELECT X.NUMLIC, X.SESSAO, X.CODIF, W.DESCCERTIDAO, W.TIPOCERT_TCE, W.DOCNUMCRC, W.DATAEMICRC, W.DATAFIM
    FROM DESFORCRC_LIC X JOIN DESFORCRC W ON W.CODCRC = X.CODCRC
    WHERE X.NUMLIC IN (:doMes)
    ORDER BY X.NUMLIC, X.SESSAO, X.CODIF, W.CODCRC)";

constexpr char kRecursos[] = R"(
    SELECT RL.NUMLIC, RL.SESSAO, RL.CODIF, RL.COD_RECURSO, RL.PRAZO_RESPEITADO FROM RECURSO_INTERPOSICAO_LIC RL
    WHERE RL.NUMLIC IN (:doMes)
    ORDER BY RL.NUMLIC, RL.SESSAO, RL.CODIF, RL.COD_RECURSO)";

constexpr char kPropostas[] = R"(
    SELECT I.NUMLIC, I.ULT_SESSAO, I.CODIF, I.ITEMP, I.VAUNF, I.PERCF, I.SUBEM, CP.QUAN1
    FROM CADPRO_FINAL I
    JOIN CADPRO_PROPOSTA CP ON CP.NUMLIC = I.NUMLIC AND CP.SESSAO = I.ULT_SESSAO AND CP.CODIF = I.CODIF
                           AND CP.ITEMP = I.ITEMP
    WHERE I.NUMLIC IN (:doMes)
    ORDER BY I.NUMLIC, I.ULT_SESSAO, I.CODIF, I.ITEMP)";

constexpr char kResponsaveis[] = R"(
    SELECT FL.NUMLIC, FL.CODIF, FL.NOME_FASE,
           (SELECT N.NUMERO FROM PEGA_NUMERO(SUBSTRING(FL.NOME_FASE FROM 1 FOR 2)) N) AS TIPO
    FROM RESPFASELIC FL WHERE FL.NUMLIC IN (:doMes)
    ORDER BY FL.NUMLIC, FL.NOME_FASE, FL.CODIF)";

constexpr char kMembros[] = R"(
    SELECT DISTINCT LC.NUMLIC, C.CODCOMISS, C.TIPO, C.PORTARIA, C.DATA, C.DT_INI_PI, C.DT_FIM_PI, M.NOME, M.CPF,
           M.CARGO, M.CARGO_ENTIDADE, M.CARGOTP, M.ESCOLARIDADE
    FROM LICITCOMISS LC
    JOIN COMISSAO C ON C.CODCOMISS = LC.CODCOMISS
    JOIN MEMBROS M ON M.CODCOMISS = C.CODCOMISS
    WHERE LC.NUMLIC IN (:doMes)
    ORDER BY LC.NUMLIC, C.CODCOMISS, M.NOME, M.CPF)";

constexpr char kPareceres[] = R"(
    SELECT P.NUMLIC, P.SESSAO, P.CODPARECER, P.PARECER, P.PARECERDT, P.PARECERRESP, P.PARECERRESPDOC,
           P.PARECERRESPTPDOC
    FROM PARECERLIC P WHERE P.NUMLIC IN (:doMes)
    ORDER BY P.NUMLIC, P.CODPARECER)";

constexpr char kDotacoes[] = R"(
    SELECT LID.NUMLIC, F.FUNCAO, F.SUBFUNCAO, F.PROGRAMA, F.PROJATIV, F.CATEGORIA, F.GRUPO, F.MODALIDADE,
           SIF.ELEMENTO, SIF.DESDOBRO, F.FONGRUPO, F.FONCODIGO, COALESCE(SIF.VINGRUPO, F.VINGRUPO) AS VINGRUPO,
           SUM(SIF.VALOR) AS VALOR
    FROM CADPROLIC_DETALHE LID
    JOIN ICADORC SI ON SI.ID_CADORC = LID.ID_CADORC AND SI.ITEM = LID.ITEMORC
    JOIN ICADORC_FIC SIF ON SIF.ID_CADORC = SI.ID_CADORC AND SIF.ITEM = SI.ITEM
    JOIN DESDIS F ON F.FICHA = SIF.FICHA
    WHERE LID.NUMLIC IN (:doMes)
    GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13
    ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13)";

constexpr char kEntidade[] = R"(
    SELECT E.ENDERECO, E.BAIRRO, E.CEP, E.FONE, F.CEPCI, F.UF, F.EMAIL
    FROM TABEMPRESA E LEFT JOIN DESFOR F ON F.CODIF = E.CODIF
    WHERE E.EMPRESA = :entidade)";

bool Sim(const db::Row& row, std::string_view coluna) {
    return row.Text(coluna).trimmed() == "S";
}

Pessoa LePessoa(const db::Row& row) {
    Pessoa pessoa{.codif = row.Int("CODIF"),
                  .codtip = row.Text("CODTIP").trimmed(),
                  .nome = row.Text("NOMEFOR"),
                  .nomeFantasia = row.Text("NOMFOR_FANT"),
                  .insmf = row.Text("INSMF"),
                  .inscricaoEstadual = row.Text("INEST"),
                  .endereco = {.logradouro = row.Text("ENDER"),
                               .bairro = row.Text("BAIRRO"),
                               .cidade = row.Text("CEPCI"),
                               .uf = row.Text("UF"),
                               .cep = row.Text("CEP"),
                               .telefone = row.Text("TELEF"),
                               .email = row.Text("EMAIL")},
                  .cargo = row.Text("CARGO")};
    pessoa.documento = pessoa.TipoDocumento() == 3 ? row.Text("ESTRANGEIRO_DOC") : row.Text("INSMF");
    return pessoa;
}

Processo LeProcesso(const db::Row& row) {
    return {.numlic = row.Int("NUMLIC"),
            .modalidade = row.Text("MODLIC").trimmed(),
            .numeroDaModalidade = row.Text("LICITACAO"),
            .chamadaPublicaDaCompra = Sim(row, "CHAMADAPUB_COMPRA"),
            .ano = row.Int("ANO"),
            .numero = row.Text("NUMERO"),
            .registroDePreco = Sim(row, "REGISTROPRECO"),
            .chamadaPublica = Sim(row, "CHAMADAPUB"),
            .carona = Sim(row, "CARONA"),
            .obra = Sim(row, "OBRA"),
            .objeto = row.Text("DISCR"),
            .criterio = row.Text("DISCR7"),
            .formaDePagamento = row.Text("DISCR9"),
            .validadeDaAta = row.Text("DISCR10"),
            .artigoInciso = row.Text("ARTIGO_INCISO"),
            .prazo = row.Int("PRAZOEX"),
            .unidadeDoPrazo = row.Text("PRAZOEXTP").trimmed(),
            .abertura = row.Date("DTENV"),
            .edital = row.Date("DATAE"),
            .julgamento = row.Date("DTREAL"),
            .homologacao = row.Date("DTHOM"),
            .adjudicacao = row.Date("DTADJ"),
            .processoAdministrativo = row.Date("PROCESSO_DATA"),
            .processoDeAdesao = row.Text("PROCLIC_ORGAO_CARONA"),
            .orgaoGerenciador = row.Text("NOME_ORGAO_CARONA_RP"),
            .ataDeRegistro = row.Date("DTAUTORIZA_CARONA_RP"),
            .orgao = row["CODAUDESP"],
            .publicacaoDoEdital = row.Date("PUBLICACAO_EDITAL"),
            .primeiraPublicacao = row.Date("PUBLICACAO"),
            .veiculo = row.Text("VEICULO"),
            .ultimaSessao = row.Int("ULTIMA_SESSAO")};
}

Item LeItem(const db::Row& row, int entidade) {
    const QString unidadeDeMedida = row.Text("TCEMT_COD");
    return {.item = row.Int("ITEM"),
            .lote = row.OptionalText("LOTELIC"),
            .descricaoDoLote = row.Text("DESCRICAO_LOTE"),
            .produto = row.Text("DISC1"),
            .unidadeDoProduto = row.Text("UNID1"),
            .unidadeDeMedida = row.IsNull("TCEMT_COD") ? "01" : unidadeDeMedida,
            .valorCotado = row.Money("VAMED1"),
            .quantidade = row.Real("QUAN1"),
            .regimeDeExecucao = row.Text("TIPOEXECUCAO").trimmed(),
            .cotacao = row.Date("COTACAO"),
            .cotacaoDetalhada = row.Date("COTACAO_DETALHE"),
            .daEntidade = row.OptionalInt("EMPRESA_CC") == entidade,
            .temUnidade = !row.IsNull("CODLO_CC"),
            .unidade = row.OptionalInt("UNIDADE_CC")};
}

Certidao LeCertidao(const db::Row& row) {
    return {row.Text("DOCNUMCRC"), row.Date("DATAEMICRC"), row.Date("DATAFIM")};
}

// The rows come in the order of the certificates' codes, so the first of a kind is kept.
void Guarda(std::optional<Certidao>& certidao, const db::Row& row) {
    if (!certidao)
        certidao = LeCertidao(row);
}

void GuardaPorDescricao(Certidoes& certidoes, const db::Row& row) {
    const QString descricao = row.Text("DESCCERTIDAO");
    if (descricao.contains("INSS", Qt::CaseInsensitive))
        Guarda(certidoes.inss, row);
    if (descricao.contains("FGTS", Qt::CaseInsensitive))
        Guarda(certidoes.fgts, row);
    if (descricao.contains("NEGATIVA", Qt::CaseInsensitive))
        Guarda(certidoes.trabalhista, row);
}

void GuardaPorTipo(Certidoes& certidoes, const db::Row& row) {
    const QString tipo = row.Text("TIPOCERT_TCE").trimmed();
    if (tipo == "01")
        Guarda(certidoes.inss, row);
    else if (tipo == "02")
        Guarda(certidoes.fgts, row);
    else if (tipo == "03")
        Guarda(certidoes.trabalhista, row);
}

using Situacoes = std::map<std::pair<int, int>, std::vector<Situacao>>; // By process and session.

// The process goes by the unit of its first item that has one, and of its first such item of the entity.
void Posiciona(Processo& processo) {
    const auto primeiro = std::ranges::find_if(processo.itens, &Item::temUnidade);
    if (primeiro != processo.itens.end())
        processo.unidade = primeiro->unidade;
    const auto daEntidade =
        std::ranges::find_if(processo.itens, [](const Item& item) { return item.temUnidade && item.daEntidade; });
    processo.temUnidadeDaEntidade = daEntidade != processo.itens.end();
    if (processo.temUnidadeDaEntidade)
        processo.unidadeDaEntidade = daEntidade->unidade;
}

} // namespace

Campo Endereco::Campos() const {
    return Junta({S(50, logradouro), S(20, bairro), S(20, cidade), S(2, uf), S(8, cep), N(12, telefone), S(78, email)});
}

int Pessoa::TipoDocumento() const {
    if (codtip == "01")
        return 2;
    return codtip == "02" ? 1 : 3;
}

Campo Certidoes::Campos() const {
    const auto campos = [](const std::optional<Certidao>& certidao, int largura) {
        const Certidao vazia;
        const Certidao& c = certidao ? *certidao : vazia;
        return Junta({N(largura, c.numero), DSBarra(c.emissao), DSBarra(c.validade)});
    };
    return Junta({campos(inss, 20), campos(fgts, 30), campos(trabalhista, 15)});
}

bool Processo::Direto() const {
    return modalidade == "DI01" || modalidade == "DI02" || modalidade == "IN01";
}

bool Processo::Licitado() const {
    return !Direto();
}

bool Processo::Adesao() const {
    static const QStringList kDeRegistro = {"CON4", "CON7", "PP01", "PE01"};
    return kDeRegistro.contains(modalidade) && registroDePreco && carona;
}

// The suite stores the criterion as "Menor Preco Global", and some databases do not compare without case.
bool Processo::JulgadoGlobalmente() const {
    return criterio.contains("GLOBAL", Qt::CaseInsensitive);
}

std::vector<const Licitante*> Processo::DaUltimaSessao() const {
    std::vector<const Licitante*> presentes;
    for (const Licitante& licitante : licitantes)
        if (licitante.sessao == ultimaSessao)
            presentes.push_back(&licitante);
    return presentes;
}

Campo Processo::Chave(std::optional<int> unidadeDaChave) const {
    return Junta({N(2, orgao), N(2, unidadeDaChave), N(4, ano), N(12, numero)});
}

Campo Lote(const QString& lote) {
    return N(4, SoNumerosComZeros(lote, 4));
}

Campo Documento(const Pessoa& pessoa) {
    return Junta({N(1, pessoa.TipoDocumento()), N(14, pessoa.documento)});
}

QDate Ou(QDate data, QDate outra) {
    return data.isValid() ? data : outra;
}

std::vector<const Processo*> Processos::Escolhe(Arquivo& arquivo, bool (Processo::*escolhido)() const,
                                                const std::function<std::size_t(const Processo&)>& registros) const {
    std::vector<const Processo*> escolhidos;
    std::size_t previstos = 0;
    for (const Processo& processo : processos_) {
        if ((processo.*escolhido)()) {
            escolhidos.push_back(&processo);
            previstos += registros(processo);
        }
    }
    arquivo.Preve(previstos);
    return escolhidos;
}

std::vector<const Socio*> Processos::SociosDe(int codif) const {
    std::vector<const Socio*> socios;
    for (auto [inicio, fim] = socios_.equal_range(codif); inicio != fim; ++inicio)
        socios.push_back(&inicio->second);
    return socios;
}

namespace {

// Reads the details of the month's processes, one query each, and hangs them on their process.
class Carga {
public:
    Carga(Remessa& remessa, std::vector<Processo>& processos, std::map<int, Pessoa>& pessoas)
        : remessa_(remessa), pessoas_(pessoas) {
        for (Processo& processo : processos)
            porNumlic_[processo.numlic] = &processo;
        for (const db::Row& row : Consulta(kPessoas))
            pessoas_.emplace(row.Int("CODIF"), LePessoa(row));
    }

    void Itens() {
        // Entities may use the same cost-centre codes, so an item may come once for each: it keeps the entity's.
        for (const db::Row& row : Consulta(kItens)) {
            Processo* dono = Dono(row);
            if (dono && (dono->itens.empty() || dono->itens.back().item != row.Int("ITEM")))
                dono->itens.push_back(LeItem(row, remessa_.entidade));
        }
        for (const db::Row& row : Consulta(kLotes))
            lotes_[{row.Int("NUMLIC"), row.Text("LOTELIC")}] = row.Text("DESCR");
        for (const db::Row& row : Consulta(kSituacoes))
            situacoes_[{row.Int("NUMLIC"), row.Int("SESSAO")}].push_back(
                {row.Int("ITEMP"), row.OptionalInt("ITEM"), row.Text("LOTELIC")});
        for (auto& [numlic, processo] : porNumlic_) {
            Posiciona(*processo);
            Cota(*processo, situacoes_[{numlic, processo->ultimaSessao}]);
        }
    }

    void Licitantes() {
        for (const db::Row& row : Consulta(kLicitantes))
            if (Processo* dono = Dono(row); dono && Pessoa(row, "CODIF"))
                dono->licitantes.push_back({.sessao = row.Int("SESSAO"), .pessoa = Pessoa(row, "CODIF")});
        for (const db::Row& row : Consulta(kCertidoes)) {
            if (Licitante* licitante = LicitanteDe(row, "SESSAO")) {
                GuardaPorDescricao(licitante->porDescricao, row);
                GuardaPorTipo(licitante->porTipo, row);
            }
        }
        std::map<Licitante*, qint64> somaDosRecursos;
        for (const db::Row& row : Consulta(kRecursos)) {
            if (Licitante* licitante = LicitanteDe(row, "SESSAO")) {
                if (!somaDosRecursos.contains(licitante))
                    licitante->perdeuOPrazo = row.Text("PRAZO_RESPEITADO").trimmed() == "N";
                licitante->recorreu = (somaDosRecursos[licitante] += row.Int64("COD_RECURSO")) > 0;
            }
        }
    }

    std::multimap<int, Socio> Socios() {
        std::multimap<int, Socio> socios;
        for (const db::Row& row : Consulta(kSocios))
            if (const licitacoes::Pessoa* socio = Pessoa(row, "CODIF_SOCIO"))
                socios.emplace(row.Int("CODIF"), Socio{row.Int("CODIF"), socio, row.Int("CARGOSOCIO")});
        return socios;
    }

    void Propostas() {
        for (const db::Row& row : Consulta(kPropostas)) {
            Processo* dono = Dono(row);
            const Licitante* licitante = LicitanteDe(row, "ULT_SESSAO");
            if (!dono || !licitante)
                continue;
            const std::vector<Situacao>& daSessao = situacoes_[{dono->numlic, licitante->sessao}];
            const auto situacao = std::ranges::find(daSessao, row.Int("ITEMP"), &Situacao::itemp);
            if (situacao == daSessao.end())
                continue;
            if (auto proposta = Propoe(*dono, *situacao, lotes_[{dono->numlic, situacao->lote}], row)) {
                proposta->licitante = licitante;
                dono->propostas.push_back(*proposta);
            }
        }
        for (auto& [numlic, processo] : porNumlic_)
            std::ranges::stable_sort(processo->propostas, [](const Proposta& a, const Proposta& b) {
                return std::tuple(a.sessao, a.licitante->pessoa->codif, a.lote, a.itemp) <
                       std::tuple(b.sessao, b.licitante->pessoa->codif, b.lote, b.itemp);
            });
    }

    // Who answered for the process, and the opinions given on it.
    void Responsaveis() {
        for (const db::Row& row : Consulta(kResponsaveis))
            if (Processo* dono = Dono(row); dono && Pessoa(row, "CODIF"))
                dono->responsaveis.push_back(
                    {row.Text("NOME_FASE"), ("0" + row.Text("TIPO").trimmed()).toInt(), Pessoa(row, "CODIF")});
        for (const db::Row& row : Consulta(kMembros))
            if (Processo* dono = Dono(row))
                dono->membros.push_back({.comissao = row.Int("CODCOMISS"),
                                         .tipoDaComissao = row.Text("TIPO").trimmed(),
                                         .portaria = row.Text("PORTARIA"),
                                         .nomeacao = row.Date("DATA"),
                                         .inicio = row.Date("DT_INI_PI"),
                                         .fim = row.Date("DT_FIM_PI"),
                                         .nome = row.Text("NOME"),
                                         .cpf = row.Text("CPF"),
                                         .atribuicao = row.Text("CARGO").trimmed(),
                                         .cargo = row.Text("CARGO_ENTIDADE"),
                                         .naturezaDoCargo = row.Text("CARGOTP").trimmed(),
                                         .escolaridade = row.Text("ESCOLARIDADE")});
        for (const db::Row& row : Consulta(kPareceres))
            if (Processo* dono = Dono(row))
                dono->pareceres.push_back({.sessao = row.Int("SESSAO"),
                                           .tipo = row.Text("PARECER").trimmed(),
                                           .data = row.Date("PARECERDT"),
                                           .responsavel = row.Text("PARECERRESP"),
                                           .documento = row.Text("PARECERRESPDOC"),
                                           .tipoDoDocumento = row.Text("PARECERRESPTPDOC").trimmed()});
    }

    void Dotacoes() {
        for (const db::Row& row : Consulta(kDotacoes))
            if (Processo* dono = Dono(row))
                dono->dotacoes.push_back(
                    {.funcao = row.Text("FUNCAO"),
                     .subfuncao = row.Text("SUBFUNCAO"),
                     .programa = row.Text("PROGRAMA"),
                     .projativ = row.Text("PROJATIV"),
                     .elemento = row.Joined({"CATEGORIA", "GRUPO", "MODALIDADE", "ELEMENTO"}).value_or(QString()),
                     .desdobro = row.Text("DESDOBRO"),
                     .fonte = row.Joined({"FONGRUPO", "FONCODIGO", "VINGRUPO"}).value_or(QString()),
                     .valor = row.Money("VALOR")});
    }

    Endereco DaEntidade() {
        Endereco endereco;
        for (const db::Row& row : Consulta(kEntidade))
            endereco = {.logradouro = row.Text("ENDERECO"),
                        .bairro = row.Text("BAIRRO"),
                        .cidade = row.Text("CEPCI"),
                        .uf = row.Text("UF"),
                        .cep = row.Text("CEP"),
                        .telefone = row.Text("FONE"),
                        .email = row.Text("EMAIL")};
        return endereco;
    }

private:
    db::Rows Consulta(const char* texto) { return remessa_.conexao.Query(remessa_.Sql(DoMes(texto))); }

    Processo* Dono(const db::Row& row) const {
        const auto achado = porNumlic_.find(row.Int("NUMLIC"));
        return achado == porNumlic_.end() ? nullptr : achado->second;
    }

    const licitacoes::Pessoa* Pessoa(const db::Row& row, std::string_view coluna) const {
        const auto achada = pessoas_.find(row.Int(coluna));
        return achada == pessoas_.end() ? nullptr : &achada->second;
    }

    Licitante* LicitanteDe(const db::Row& row, std::string_view sessao) const {
        Processo* dono = Dono(row);
        if (!dono)
            return nullptr;
        const auto achado = std::ranges::find_if(dono->licitantes, [&](const Licitante& licitante) {
            return licitante.sessao == row.Int(sessao) && licitante.pessoa->codif == row.Int("CODIF");
        });
        return achado == dono->licitantes.end() ? nullptr : &*achado;
    }

    Remessa& remessa_;
    std::map<int, licitacoes::Pessoa>& pessoas_;
    std::map<int, Processo*> porNumlic_;
    std::map<std::pair<int, QString>, QString> lotes_;
    Situacoes situacoes_;
};

} // namespace

Processos::Processos(Remessa& remessa) {
    processos_ = remessa.Carrega(kProcessos, LeProcesso);
    if (processos_.empty())
        return;
    Carga carga(remessa, processos_, pessoas_);
    carga.Itens();
    carga.Licitantes();
    socios_ = carga.Socios();
    carga.Propostas();
    carga.Responsaveis();
    carga.Dotacoes();
    entidade_ = carga.DaEntidade();
}

} // namespace sicom::licitacoes
