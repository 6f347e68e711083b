// CON: the contracts signed, sent or amended in the month, one record 10 for each such event, each followed by the
// works the contract covers and by the contract's changes of the month.

#include "core/util/text.h"
#include "sicom/writers/comum/contratacao.h"
#include "sicom/writers/comum/contratos.h"
#include "sicom/writers/comum/credor.h"
#include "sicom/writers/comum/memo.h"
#include "sicom/writers/contratos/aditamentos.h"
#include "sicom/writers/escritores.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <set>

namespace sicom {
namespace {

const QString kNoCadastro = "Entre no Módulo Contas > Menu Cadastros Auxiliares > 11 - Contratos e informe";

const Verificacao kSemUnidade{"M.CON.0001", "Campo \"Unidade\" Inválido",
                              "Unidade Orçamentária não informada para o Contrato %1", kNoCadastro};
// A blank object has always been logged twice, under both codes.
const Verificacao kSemObjeto{"M.CON.0002", "Campo \"objeto\" Inválido", "Campo Objeto não informado para o Contrato %1",
                             kNoCadastro};
const Verificacao kSemObjetoDoContrato{"M.CON.0003", "Campo \"Objeto\" Inválido",
                                       "Campo Objeto não informado para o Contrato %1", kNoCadastro};
const Verificacao kFundamentoInvalido{"M.CON.0004", "Campo \"Fundamento Legal\" Inválido",
                                      "Fundamento Legal %2 não é um código válido para o Contrato %1", kNoCadastro};
const Verificacao kSemProcesso{"M.CON.0005", "Campo \"N.Processo Licitatório\" Inválido",
                               "Campo \"N.Processo Licitatório não informado para o Contrato %1", kNoCadastro};
const Verificacao kSemProcessoAdministrativo{"M.CON.0006", "Campo \"Processo Administrativo\" Inválido",
                                             "Campo Processo Administrativo não informado para o Contrato %1",
                                             kNoCadastro};
const Verificacao kSemAssunto{"M.CON.0007", "Campo \"Assunto\" Inválido",
                              "Campo Assunto não informado para o Contrato %1", kNoCadastro};
const Verificacao kSemInicioDoAditamento{"M.CON.0008", "Campo \"Inicio da Vigência do Aditamento\" Inválido",
                                         "Campo Inicio da Vigência do Aditamento para o Contrato %1 não pode ser vazio",
                                         kNoCadastro};
const Verificacao kSemSubassunto{"M.CON.0009", "Campo \"SubAssunto\" Inválido",
                                 "Campo SubAssunto não informado para o Contrato %1", kNoCadastro};
const Verificacao kSemFimDoAditamento{"M.CON.0012", "Campo \"Fim da Vigência do Aditamento\" Inválido",
                                      "Campo Fim da Vigência do Aditamento para o Contrato %1 não pode ser vazio",
                                      kNoCadastro};

// The court's kinds of contract event.
enum class Evento { Contrato = 1, Prorrogacao = 2, Alteracao = 3, Cancelamento = 4 };

struct DadosDoContrato {
    QString codigo;
    ChaveDoContrato chave;
    Credor credor;
    std::optional<QString> documentoEstrangeiro; // Of a creditor marked foreign in lower case.
    QDate assinatura;
    QDate publicacao;
    QDate inicio;
    QDate fim;
    QString objeto;
    Currency valor;
    QString modalidade; // As typed.
    QString obra;       // The bidding's flag.
    QString inciso;
    QString licitacaoDoProcesso;
    QString artigoInciso;
    std::optional<QString> proclic;
    std::optional<QString> nproli;
    Value sequencia;
    QString assunto;
    bool assinadoOuEnviadoNoMes = false;
};

struct EventoDoContrato {
    const DadosDoContrato* contrato = nullptr;
    Evento evento = Evento::Contrato;
    QString objeto;
};

struct ObraDoContrato {
    QString subassunto;
    QString detalhamento;
    QString numero;
    QString ano;
};

constexpr char kContratosDoMes[] = R"(
    SELECT A.CODIGO, A.CONTRATONUM, A.ENVIO_PADRAO_TCE, A.ANO, A.DTASSI, A.VIGENI, A.VIGENF, A.OBJETO, A.VALCON,
           A.MODALI, A.INCISO, A.PROCLIC, A.NPROLI, A.SEQTCE, A.ASSUNTO, H.OBRA, G.LICIT, G.ARTIGO_INCISO,
           B.CODAUDESP AS CODORGAO, U.CODAUDESP AS CODUNIDADE, :credor,
           COALESCE(A.DTPUBL, (SELECT MIN(P.DTPUB) FROM CONTRATOS_PUBLICACOES P WHERE P.CONTRATO = A.CODIGO)) AS DTPUBL,
           IIF(A.DTASSI BETWEEN :inicio AND :fim OR A.DTENVIO_TCE BETWEEN :inicio AND :fim, 1, 0) AS DO_MES
    FROM CONTRATOS A
    JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA
    LEFT JOIN TABUNIDADE U ON U.CODLO = A.CODLOCO
    JOIN DESFOR C ON C.CODIF = A.CODIF
    LEFT JOIN CADLICITACAO H ON H.NLICITACAO = A.NUMLIC
    LEFT JOIN CADLIC G ON G.NUMLIC = H.NUMLIC
    WHERE A.EMPRESA = :entidade AND A.BALCO_DEBITO <> '712310900'
      AND (A.DTASSI BETWEEN :inicio AND :fim OR A.DTENVIO_TCE BETWEEN :inicio AND :fim
           OR EXISTS (SELECT 1 FROM CONTRATOSADITAMENTO CA WHERE CA.CONTRATO = A.CODIGO AND CA.DTLAN BETWEEN :inicio AND :fim))
    ORDER BY A.CODIGO)";

constexpr char kAditamentosDoMes[] = R"(
    SELECT CA.CONTRATO, CA.TERMO, CA.VALOR, CA.TIPOHIST, CA.TIPO_TCE, CA.JUSTIF
    FROM CONTRATOSADITAMENTO CA JOIN CONTRATOS A ON A.CODIGO = CA.CONTRATO
    WHERE A.EMPRESA = :entidade AND CA.DTLAN BETWEEN :inicio AND :fim
    ORDER BY CA.CONTRATO, CA.DTLAN, CA.TERMO)";

constexpr char kObrasDosContratos[] = R"(
    SELECT DISTINCT B.CODAUDESP AS CODORGAO, C.CODAUDESP AS CODUNIDADE, A.CODIGO, A.CONTRATONUM, A.ENVIO_PADRAO_TCE,
           A.ANO, A.TIPOCOOBRA, A.OBJETI, E.NUMERO, E.ANO AS ANOOBRA
    FROM CONTRATOS_OBRA CO
    JOIN CONTRATOS A ON A.CODIGO = CO.CONTRATO
    JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA
    LEFT JOIN TABUNIDADE C ON C.CODLO = A.CODLOCO
    JOIN DESFOR D ON D.CODIF = A.CODIF
    JOIN CADOBRA E ON E.SEQUENCIAL = CO.CODOBRA
    WHERE A.EMPRESA = :entidade AND A.BALCO_DEBITO <> '712310900' AND A.TIPOCO = '01'
      AND (A.DTASSI BETWEEN :inicio AND :fim OR A.DTENVIO_TCE BETWEEN :inicio AND :fim
           OR EXISTS (SELECT 1 FROM CONTRATOSADITAMENTO CA WHERE CA.CONTRATO = A.CODIGO AND CA.DTLAN BETWEEN :inicio AND :fim))
    ORDER BY 1, 2, 4, 6, 9, 10, 3)";

DadosDoContrato LeContrato(const db::Row& row) {
    return {.codigo = row.Text("CODIGO"),
            .chave = {row.Text("CODORGAO"), row.Text("CODUNIDADE"), LeNumeroDoContrato(row), row.Text("ANO")},
            .credor = LeCredor(row),
            .documentoEstrangeiro =
                row.Text("ESTRANGEIRO") == "s" ? std::optional(row.Text("ESTRANGEIRO_DOC")) : std::nullopt,
            .assinatura = row.Date("DTASSI"),
            .publicacao = row.Date("DTPUBL"),
            .inicio = row.Date("VIGENI"),
            .fim = row.Date("VIGENF"),
            .objeto = row.Text("OBJETO"),
            .valor = row.Money("VALCON"),
            .modalidade = row.Text("MODALI").toUpper(),
            .obra = row.Text("OBRA"),
            .inciso = row.Text("INCISO"),
            .licitacaoDoProcesso = row.Text("LICIT"),
            .artigoInciso = row.Text("ARTIGO_INCISO"),
            .proclic = row.OptionalText("PROCLIC"),
            .nproli = row.OptionalText("NPROLI"),
            .sequencia = row.IsNull("SEQTCE") ? Value(0) : row["SEQTCE"],
            .assunto = row.Text("ASSUNTO"),
            .assinadoOuEnviadoNoMes = row.Int("DO_MES") == 1};
}

// Of an amendment, the first that holds.
Evento EventoDoAditamento(const db::Row& row) {
    const QString termo = row.Text("TERMO");
    const QString historico = row.Text("TIPOHIST");
    const QString tipoTce = row.Text("TIPO_TCE");
    const Currency valor = row.Money("VALOR");
    const bool deTermo = termo != "00000/00";
    if ((historico.toUpper().contains("PRORROG") || tipoTce == "12") && deTermo)
        return Evento::Prorrogacao;
    if ((tipoTce == "10" || historico == "ACRÉSCIMO" || historico == "DIMINUIÇÃO") && deTermo && !valor.IsZero())
        return Evento::Alteracao;
    if (!deTermo && valor.IsNegative())
        return Evento::Cancelamento;
    return Evento::Alteracao;
}

// One event for the contract itself, and one for each kind of amendment of the month with its own object.
std::vector<EventoDoContrato> Eventos(Remessa& remessa, const std::vector<DadosDoContrato>& contratos) {
    std::map<QString, const DadosDoContrato*> porCodigo;
    std::vector<EventoDoContrato> eventos;
    for (const DadosDoContrato& contrato : contratos) {
        porCodigo.emplace(contrato.codigo, &contrato);
        if (contrato.assinadoOuEnviadoNoMes)
            eventos.push_back({&contrato, Evento::Contrato, contrato.objeto});
    }
    std::set<std::tuple<QString, Evento, QString>> vistos;
    for (const db::Row& row : remessa.conexao.Query(remessa.Sql(kAditamentosDoMes))) {
        const auto contrato = porCodigo.find(row.Text("CONTRATO"));
        if (contrato == porCodigo.end())
            continue;
        const EventoDoContrato evento{contrato->second, EventoDoAditamento(row),
                                      row.OptionalText("JUSTIF").value_or(contrato->second->objeto)};
        if (vistos.emplace(contrato->first, evento.evento, evento.objeto).second)
            eventos.push_back(evento);
    }
    std::ranges::stable_sort(eventos, {}, [](const EventoDoContrato& e) {
        return std::tuple(e.contrato->chave, e.contrato->codigo, e.evento, e.objeto);
    });
    return eventos;
}

std::multimap<ChaveDoContrato, ObraDoContrato> CarregaObras(Remessa& remessa) {
    std::multimap<ChaveDoContrato, ObraDoContrato> obras;
    for (const db::Row& row : remessa.conexao.Query(remessa.Sql(kObrasDosContratos))) {
        const QString subassunto = row.Text("TIPOCOOBRA");
        obras.emplace(
            ChaveDoContrato{row.Text("CODORGAO"), row.Text("CODUNIDADE"), LeNumeroDoContrato(row), row.Text("ANO")},
            ObraDoContrato{subassunto, subassunto == "99" ? row.Text("OBJETI") : QString(), row.Text("NUMERO"),
                           row.Text("ANOOBRA")});
    }
    return obras;
}

// The bidding process, with its year, as the court numbers it.
struct Processo {
    QString numero;
    QString ano;
};

Processo ProcessoLicitatorio(const DadosDoContrato& contrato, bool semLicitacao) {
    const bool direta = CitaDispensaOuInexigibilidade(contrato.modalidade);
    Processo processo{"0", "0"};
    if (contrato.proclic) {
        processo = {contrato.proclic->left(6), "20" + contrato.proclic->mid(7, 2)};
    } else if (direta) {
        processo.numero = contrato.nproli.value_or(QString());
        if (contrato.nproli)
            processo.ano = contrato.chave.ano;
    }
    QString numero = QString::fromLatin1(N(8, processo.numero).bytes);
    QString ano = QString::fromLatin1(N(4, processo.ano).bytes);
    // Without a process of its own, a waiver reports its administrative process. Processes of 2017 and 2018 were
    // numbered with their year inside, which the court does not want.
    if (semLicitacao && numero.toLongLong() == 0) {
        const QString administrativo = contrato.nproli.value_or(contrato.proclic.value_or(QString()));
        numero = SoNumeros(QString(administrativo).remove("2017").remove("2018"));
        numero.remove(QRegularExpression("^0+"));
        ano = contrato.chave.ano;
    }
    if (numero.contains("2017"))
        numero.remove("2017");
    else if (numero.contains("2016"))
        numero.remove("2016");
    return {numero, ano};
}

std::optional<Modalidade> ModalidadeDoEvento(const DadosDoContrato& contrato, Evento evento) {
    if (evento != Evento::Contrato)
        return ModalidadeDe(contrato.modalidade, contrato.obra == "S");
    // The contract's own record has always taken these without their accents too.
    const QString texto = QString(contrato.modalidade).replace("LEILAO", "LEILÃO").replace("PREGAO", "PREGÃO");
    return ModalidadeDe(texto, contrato.obra.toUpper() == "S");
}

// "00" for "other" in the contract's own record, "99" in an amendment's.
int CodigoDaModalidade(std::optional<Modalidade> modalidade, Evento evento) {
    if (modalidade == Modalidade::Outra && evento != Evento::Contrato)
        return 99;
    return static_cast<int>(modalidade.value_or(Modalidade::Outra));
}

class Registros {
public:
    Registros(Remessa& remessa, Arquivo& arquivo)
        : arquivo_(arquivo), obras_(CarregaObras(remessa)), aditamentos_(remessa) {}

    void Escreve(const EventoDoContrato& evento);

private:
    void Verifica(const EventoDoContrato& evento, const QString& qual);
    QString FundamentoLegal(const DadosDoContrato& contrato) const;

    Arquivo& arquivo_;
    std::multimap<ChaveDoContrato, ObraDoContrato> obras_;
    Aditamentos aditamentos_;
};

QString Registros::FundamentoLegal(const DadosDoContrato& contrato) const {
    if (CitaDispensaOuInexigibilidade(contrato.modalidade))
        return contrato.inciso.trimmed();
    return QString::number(FundamentoLegalDoProcesso(contrato.licitacaoDoProcesso, contrato.artigoInciso));
}

void Registros::Verifica(const EventoDoContrato& evento, const QString& qual) {
    const DadosDoContrato& contrato = *evento.contrato;
    if (EmBranco(contrato.chave.unidade))
        arquivo_.RegistraErro(kSemUnidade, {qual});
    if (EmBranco(evento.objeto)) {
        arquivo_.RegistraErro(kSemObjeto, {qual});
        arquivo_.RegistraErro(kSemObjetoDoContrato, {qual});
    }
    const bool direta = CitaDispensaOuInexigibilidade(contrato.modalidade);
    if (!contrato.proclic ? direta && EmBranco(contrato.nproli.value_or(QString()))
                          : EmBranco(contrato.proclic->left(6)))
        arquivo_.RegistraErro(kSemProcesso, {qual});
    if (EmBranco(contrato.nproli.value_or(contrato.proclic.value_or(QString()))))
        arquivo_.RegistraErro(kSemProcessoAdministrativo, {qual});
    if (EmBranco(contrato.assunto))
        arquivo_.RegistraErro(kSemAssunto, {qual});
    if (evento.evento != Evento::Contrato && !contrato.inicio.isValid())
        arquivo_.RegistraErro(kSemInicioDoAditamento, {qual});
    if (evento.evento != Evento::Contrato && !contrato.fim.isValid())
        arquivo_.RegistraErro(kSemFimDoAditamento, {qual});
}

void Registros::Escreve(const EventoDoContrato& evento) {
    const DadosDoContrato& contrato = *evento.contrato;
    const QString qual = contrato.chave.numero + "/" + contrato.chave.ano;
    Verifica(evento, qual);
    // The contract's own record has always taken a foreigner's mark in either case; an amendment's, in capitals only.
    Credor credor = contrato.credor;
    if (evento.evento == Evento::Contrato && contrato.documentoEstrangeiro) {
        credor.tipo = TipoCredor::Estrangeiro;
        credor.documento = *contrato.documentoEstrangeiro;
    }

    const std::optional<Modalidade> modalidade = ModalidadeDoEvento(contrato, evento.evento);
    const bool semLicitacao = SemLicitacao(modalidade);
    const QString fundamento = FundamentoLegal(contrato);
    QString texto;
    if (semLicitacao) {
        if (EhInteiro(fundamento))
            texto = TextoFundamentoLegal(fundamento);
        else
            arquivo_.RegistraErro(kFundamentoInvalido, {qual, fundamento});
    }
    const Processo processo = ProcessoLicitatorio(contrato, semLicitacao);
    // Details are looked for under 00 where the contract has no codes, and so are not found.
    const ChaveDoContrato chave{SeVazio(contrato.chave.orgao.trimmed(), "00"),
                                SeVazio(contrato.chave.unidade.trimmed(), "00"), contrato.chave.numero,
                                contrato.chave.ano};
    const Campo doContrato =
        Junta({N(2, chave.orgao), N(2, chave.unidade), N(20, chave.numero), N(4, chave.ano), N(1, 1)});
    // A new contract reports the start of its validity as its signing date; the court has always received it so.
    const QDate firmatura = evento.evento == Evento::Contrato ? contrato.inicio : contrato.assinatura;
    arquivo_.EscreveLinha(10, {
                                  doContrato,
                                  N(14, credor.documento),
                                  DSBarra(firmatura),
                                  DSBarra(contrato.publicacao),
                                  DSBarra(contrato.inicio),
                                  DSBarra(contrato.fim),
                                  N(1, static_cast<int>(evento.evento)),
                                  S(255, evento.objeto),
                                  V(13, contrato.valor),
                                  S(50, credor.nome),
                                  N(1, credor.CodigoDoTipo()),
                                  N(2, CodigoDaModalidade(modalidade, evento.evento)),
                                  N(2, fundamento),
                                  S(249, texto),
                                  S(245, texto), // The same text again, as the court has always received it.
                                  N(8, processo.numero),
                                  N(4, processo.ano),
                                  N(20, contrato.nproli.value_or(contrato.proclic.value_or(QString()))),
                                  N(3, contrato.sequencia),
                                  N(2, contrato.assunto),
                                  N(1, credor.porte ? Value(*credor.porte) : Value()),
                              });

    for (const auto& [_, obra] : DoContrato(obras_, chave)) {
        if (EmBranco(obra.subassunto))
            arquivo_.RegistraErro(kSemSubassunto, {qual});
        arquivo_.EscreveLinha(11, {doContrato, N(2, obra.subassunto), N(4, obra.numero), N(4, obra.ano),
                                   S(200, obra.detalhamento), Brancos(692)});
    }
    aditamentos_.Escreve(arquivo_, chave, evento.evento == Evento::Cancelamento);
}

} // namespace

void GeraCON(Remessa& remessa, Arquivo& arquivo) {
    const db::Parameters colunas = {{"credor", ColunasDoCredor()}};
    const std::vector<DadosDoContrato> contratos = remessa.Carrega(kContratosDoMes, colunas, LeContrato);
    const std::vector<EventoDoContrato> eventos = Eventos(remessa, contratos);
    Registros registros(remessa, arquivo);
    arquivo.Preve(eventos.size());
    for (const EventoDoContrato& evento : eventos)
        registros.Escreve(evento);
}

} // namespace sicom
