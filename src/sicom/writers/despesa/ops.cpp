// OPS: the payment orders paid in the month, with the liquidations they paid, the documents and accounts they were
// paid through, per source of funds, and what was withheld from them.

#include "core/util/text.h"
#include "platform/base/grouped.h"
#include "sicom/generation/remessa.h"
#include "sicom/writers/comum/signatario.h"
#include "sicom/writers/despesa/pagamentos.h"
#include "sicom/writers/escritores.h"

#include <deque>
#include <tuple>

namespace sicom {
namespace {

const Verificacao kCredorSemTipo{"M.OPS.0001", "Tipo do Credor Inválido", "Tipo do Credor não pode ser vazio",
                                 "Entre no Módulo Contas > Cadastros Auxiliares > 3 - Fornecedores e informe o Tipo "
                                 "do Credor. (CPF/CNPJ %1) - Nro OP: %2"};
// A document whose number comes out empty.
const QString kDocumentoSemNumero = "M.OPS.0002";

using ChaveDaOrdem = std::pair<int, int>; // ORDPG, PKEMP

// What one order paid of one commitment: the order's records 10 to 14 are about it.
struct Ordem {
    const RateioDoMes* primeiro = nullptr;
    Currency valor;

    TipoOP Tipo() const { return primeiro->Tipo(); }
    ChaveDaOrdem Chave() const { return {primeiro->ordpg, primeiro->pkemp}; }
};

struct LiquidacaoPaga {
    const RateioDoMes* primeiro = nullptr;
    Currency valor;
};

// A document as record 12 reports it, and per source of funds as record 13 does.
struct DocumentoPago {
    const RateioDoMes* primeiro = nullptr;
    Documento documento;
    Currency valor;
    bool semValor = false; // What was withheld whole, or an order of no value, left the bank as nothing.

    Currency Associado() const { return semValor ? Currency() : valor; }
};

struct FonteDoDocumento {
    const RateioDoMes* primeiro = nullptr;
    QString fonte;
    Currency valor;
    bool semValor = false;

    Currency Associado() const { return semValor ? Currency() : valor; }
};

struct Retencao {
    Classificacao classificacao;
    QString tipo;
    QString lancamento;
    QString conta;
    Currency valor;
};

// Records 13 are found by commitment, order, account and number; a document without number, by its kind.
using ChaveDaFonte = std::tuple<int, int, QString, ContaBancaria, QString, QString>;

ChaveDaFonte ChaveDaFonteDe(const RateioDoMes& rateio, const Documento& documento) {
    const bool semNumero = documento.numero.trimmed().isEmpty();
    return {rateio.pkemp,
            rateio.numero,
            rateio.empenho,
            documento.conta,
            semNumero ? QString() : documento.numero,
            semNumero ? documento.tipo : QString()};
}

// A zero document of an order whose value was withheld whole.
constexpr char kDocumentosDeCompensacao[] = R"(
    SELECT :classificacao, E.CODLO_ANT, A.ORDPG, E.PKEMP, A.CHEQN, A.DTLAN, OP.BORDERO, K.DESCR, H.BALCO_TCE,
           H.FONGRUPO AS FONTE_GRUPO, H.FONCODIGO AS FONTE_CODIGO, H.VINGRUPO AS FONTE_VINGRUPO,
           I.BANCO, I.AGENCIA_XML, I.CONTA_XML, I.DV_CONTA_XML, UI.CODAUDESP AS UNIDADE_DA_CONTA
    FROM CHEQORD A
    JOIN ORDPAG OP ON OP.ORDPG = A.ORDPG
    JOIN SUBORD SU ON SU.ORDPG = OP.ORDPG
    JOIN DESSUB DE ON DE.PKEMP = SU.PKEMP AND DE.NUMSUB = SU.NUMSUB
    JOIN DESPES E ON E.PKEMP = DE.PKEMP :dotacao
    LEFT JOIN TIPO_DOC_FINANCEIRO K ON K.CODIGO = A.TIPODOCFINAN
    LEFT JOIN DESCON_DETALHE H ON H.CONTA = A.CONTA AND H.CONTAD = A.CONTAD
    LEFT JOIN DESCON I ON I.CONTA = H.CONTA
    LEFT JOIN TABUNIDADE UI ON UI.CODLO = I.CODLOCC
    WHERE F.EMPRESA = :entidade AND (F.EXTRA = 'N' OR F.BALCO LIKE '3211%') AND OP.DTPAG BETWEEN :inicio AND :fim
      AND OP.COMP = 'S' AND DE.VADEM > 0 AND A.VALOR = 0 AND OP.VALOR = 0 AND OP.DESCO > 0
      AND COALESCE(A.CHEQN, '0') NOT LIKE '%DESCON%'
    ORDER BY A.ORDPG, E.PKEMP, A.CHEQN)";

// What was withheld from each order, as the entries of the accounts that received it.
constexpr char kRetencoesDoMes[] = R"(
    SELECT :classificacao, E.CODLO_ANT, H.ORDPG, A.PKEMP, A.NLANC, A.VAREC, XR.DESCRICAO, XR.TIPO_TCE,
           XR.SUBTIPO_TCE
    FROM RECEIT A
    JOIN RECDIS B ON B.FICHA = A.FICHA
    JOIN EXTRA XR ON XR.EXTRA = B.FICHA_EXTRA AND XR.EMPRESA = B.EMPRESA
    JOIN SUBORD H ON H.PKEMP = A.PKEMP AND H.NUMSUB = A.NUMSUB
    JOIN DESPES E ON E.PKEMP = A.PKEMP :dotacao
    WHERE B.EMPRESA = :entidade AND A.VAREC > 0 AND A.DTLAN BETWEEN :inicio AND :fim
      AND EXISTS (SELECT 1 FROM RATEIO_PAGAMENTO R WHERE R.ORDPG = H.ORDPG AND R.PKEMP = A.PKEMP
                  AND R.NUMSUB = A.NUMSUB AND R.FICHAREC = A.FICHA)
    ORDER BY H.ORDPG, A.PKEMP, A.NLANC)";

// The zero documents and the retentions are read with their commitment, not with the order. A carried commitment that
// has lost its former codes is reported there under its sheet's: the programme, function, subfunction and project,
// and the unit when it names no former one; its element is then its own.
Classificacao ClassificacaoDoEmpenho(const db::Row& row) {
    Classificacao classificacao = LeClassificacao(row);
    if (classificacao.origem != OrigemDaDespesa::RestosAPagar)
        return classificacao;
    if (row.IsNull("CFPRO_ANT")) {
        classificacao.programa = row.Text("PROGRAMA");
        classificacao.funcao = row.Text("FUNCAO");
        classificacao.subfuncao = row.Text("SUBFUNCAO");
        classificacao.projativ = row.Text("PROJATIV");
    }
    if (row.IsNull("NATUREZA_ANT"))
        classificacao.elemento = SoNumeros(LeNatureza(row));
    if (row.IsNull("CODLO_ANT") && row.IsNull("COD_UNIDADE_ANT"))
        classificacao.unidade = row.Text("COD_UNIDADE");
    return classificacao;
}

class OrdensDoMes {
public:
    explicit OrdensDoMes(Remessa& remessa) : rateios_(CarregaRateios(remessa)) {
        Somas<std::tuple<int, int, int, int, QDate, QString>, Ordem> ordens;
        for (const RateioDoMes& rateio : rateios_) {
            Ordem& ordem = ordens[{rateio.empenho.toInt(), rateio.numero, rateio.ordpg, rateio.pkemp, rateio.data,
                                   rateio.classificacao.unidade}];
            if (!ordem.primeiro)
                ordem.primeiro = &rateio;
            ordem.valor += rateio.valor;
            Agrupa(rateio);
        }
        ordens.Positivos([this](const Ordem& ordem) { ordens_.push_back(ordem); });
        std::stable_sort(ordens_.begin(), ordens_.end(), [](const Ordem& a, const Ordem& b) {
            return std::tuple(a.primeiro->empenho.toInt(), a.primeiro->numero, a.primeiro->ordpg, a.primeiro->pkemp) <
                   std::tuple(b.primeiro->empenho.toInt(), b.primeiro->numero, b.primeiro->ordpg, b.primeiro->pkemp);
        });
        liquidacoes_.Positivos([this](const LiquidacaoPaga& l) { liquidacoesPorOrdem_.Add(ChaveDe(*l.primeiro), l); });
        documentos_.Positivos([this](const DocumentoPago& d) { documentosPorOrdem_.Add(ChaveDe(*d.primeiro), d); });
        fontes_.Positivos([this](const FonteDoDocumento& f) {
            fontesPorDocumento_.Add(ChaveDaFonteDe(*f.primeiro, DocumentoDe(*f.primeiro)), f);
        });
        CarregaCompensacoes(remessa);
        for (const db::Row& row : remessa.conexao.Query(remessa.Sql(kRetencoesDoMes, ComClassificacao()))) {
            retencoes_.Add(
                {row.Int("ORDPG"), row.Int("PKEMP")},
                {ClassificacaoDoEmpenho(row), TipoDeLancamento(row.OptionalText("TIPO_TCE"), row.Text("SUBTIPO_TCE")),
                 row.Text("NLANC"), row.Text("DESCRICAO"), row.Money("VAREC")});
        }
    }

    const std::vector<Ordem>& Ordens() const { return ordens_; }
    const std::vector<LiquidacaoPaga>& Liquidacoes(const Ordem& o) const { return liquidacoesPorOrdem_[o.Chave()]; }
    const std::vector<DocumentoPago>& Documentos(const Ordem& o) const { return documentosPorOrdem_[o.Chave()]; }
    const std::vector<FonteDoDocumento>& Fontes(const DocumentoPago& d) const {
        return fontesPorDocumento_[ChaveDaFonteDe(*d.primeiro, d.documento)];
    }
    const std::vector<Retencao>& Retencoes(const Ordem& o) const { return retencoes_[o.Chave()]; }

    // What the month paid through each document.
    const TotaisDosDocumentos& Totais() const { return totais_; }

private:
    static ChaveDaOrdem ChaveDe(const RateioDoMes& rateio) { return {rateio.ordpg, rateio.pkemp}; }

    // The number of what was withheld whole is made of the commitment, the year and the liquidation.
    static bool DescontadoInteiro(const RateioDoMes& rateio) {
        return rateio.desconto && rateio.descontadoInteiro && rateio.classificacao.origem == OrigemDaDespesa::Exercicio;
    }
    static Documento DocumentoDe(const RateioDoMes& rateio) {
        Documento documento = rateio.documento;
        if (DescontadoInteiro(rateio)) {
            documento.numero =
                rateio.empenho + QString::number(rateio.data.year()) + QString::number(rateio.liquidacao);
        }
        return documento;
    }

    void Agrupa(const RateioDoMes& rateio) {
        LiquidacaoPaga& liquidacao =
            liquidacoes_[{rateio.ordpg, rateio.pkemp, rateio.liquidacao, rateio.dataDaLiquidacao, rateio.liquidado}];
        if (!liquidacao.primeiro)
            liquidacao.primeiro = &rateio;
        liquidacao.valor += rateio.valor;

        if (!rateio.valor.IsNegative() && !rateio.desconto) {
            totais_.SomaAoNumero(rateio.documento.numero, rateio.valor);
            totais_.SomaAOrdem(rateio.numero, rateio.documento.tipo, rateio.valor);
        }
        if (rateio.desconto && !DescontadoInteiro(rateio))
            return;
        const Documento documento = DocumentoDe(rateio);
        const bool inteiro = DescontadoInteiro(rateio);
        DocumentoPago& pago = documentos_[{rateio.ordpg, rateio.pkemp, documento, rateio.data, inteiro}];
        if (!pago.primeiro) {
            pago.primeiro = &rateio;
            pago.documento = documento;
            pago.semValor = inteiro;
        }
        pago.valor += rateio.valor;
        FonteDoDocumento& fonte = fontes_[{rateio.ordpg, rateio.pkemp, documento, rateio.data, inteiro, rateio.fonte}];
        if (!fonte.primeiro) {
            fonte.primeiro = &rateio;
            fonte.fonte = rateio.fonte;
            fonte.semValor = inteiro;
        }
        fonte.valor += rateio.valor;
    }

    // They are worth nothing, and so are written although they add up to no more than zero.
    void CarregaCompensacoes(Remessa& remessa) {
        for (const db::Row& row : remessa.conexao.Query(remessa.Sql(kDocumentosDeCompensacao, ComClassificacao()))) {
            const auto ordem = std::find_if(ordens_.begin(), ordens_.end(), [&](const Ordem& o) {
                return o.Chave() == ChaveDaOrdem{row.Int("ORDPG"), row.Int("PKEMP")};
            });
            if (ordem == ordens_.end())
                continue;
            const Documento documento = LeDocumento(row);
            compensacoes_.push_back(*ordem->primeiro);
            compensacoes_.back().classificacao = ClassificacaoDoEmpenho(row);
            compensacoes_.back().data = row.Date("DTLAN");
            compensacoes_.back().documento = documento;
            const RateioDoMes& base = compensacoes_.back();
            documentosPorOrdem_.Add(ordem->Chave(), {&base, documento, Currency(), true});
            fontesPorDocumento_.Add(ChaveDaFonteDe(base, documento), {&base, LeFonteDaConta(row), Currency(), true});
        }
    }

    std::vector<RateioDoMes> rateios_;
    std::deque<RateioDoMes> compensacoes_;
    std::vector<Ordem> ordens_;
    Somas<std::tuple<int, int, int, QDate, Currency>, LiquidacaoPaga> liquidacoes_;
    Somas<std::tuple<int, int, Documento, QDate, bool>, DocumentoPago> documentos_;
    Somas<std::tuple<int, int, Documento, QDate, bool, QString>, FonteDoDocumento> fontes_;
    Grouped<ChaveDaOrdem, LiquidacaoPaga> liquidacoesPorOrdem_;
    Grouped<ChaveDaOrdem, DocumentoPago> documentosPorOrdem_;
    Grouped<ChaveDaFonte, FonteDoDocumento> fontesPorDocumento_;
    Grouped<ChaveDaOrdem, Retencao> retencoes_;
    TotaisDosDocumentos totais_;
};

Campo ChaveDoRegistro(const RateioDoMes& rateio) {
    return Junta({rateio.CamposDaClassificacao(), N(6, rateio.empenho), N(6, rateio.numero)});
}

void EscreveOrdem(Arquivo& arquivo, const Ordem& ordem, const Signatario& responsavel) {
    const RateioDoMes& rateio = *ordem.primeiro;
    const TipoOP tipo = ordem.Tipo();
    if (rateio.credor.tipo == TipoCredor::Desconhecido)
        arquivo.RegistraErro(kCredorSemTipo, {rateio.credor.documento, QString::number(rateio.numero)});
    arquivo.EscreveLinha(10, {
                                 ChaveDoRegistro(rateio),
                                 N(1, static_cast<int>(tipo)),
                                 DSBarra(tipo == TipoOP::Extra ? QDate() : rateio.dataDoEmpenho),
                                 DSBarra(rateio.data),
                                 V(13, ordem.valor),
                                 S(50, rateio.credor.nome),
                                 N(1, rateio.credor.CodigoDoTipo()),
                                 N(14, rateio.credor.documento),
                                 S(200, rateio.historico),
                                 N(11, responsavel.cpf),
                                 S(50, responsavel.nome),
                                 N(6, tipo == TipoOP::Extra ? rateio.numero : kNaoExtraOrcamentaria),
                             });
}

void EscreveDocumento(Arquivo& arquivo, const DocumentoPago& pago, const OrdensDoMes& ordens, int exercicio) {
    const RateioDoMes& rateio = *pago.primeiro;
    const QString numero = NumeroVerificado(arquivo, kDocumentoSemNumero, pago.documento, rateio.numero, exercicio);
    arquivo.EscreveLinha(12, {
                                 ChaveDoRegistro(rateio),
                                 pago.documento.Campos(),
                                 N(15, numero),
                                 N(2, pago.documento.tipo),
                                 V(13, ordens.Totais().Total(pago.documento, rateio.numero).value_or(Currency())),
                                 DSBarra(rateio.data),
                                 V(13, pago.Associado()),
                                 Brancos(287),
                             });
    for (const FonteDoDocumento& fonte : ordens.Fontes(pago)) {
        arquivo.EscreveLinha(13, {
                                     ChaveDoRegistro(*fonte.primeiro),
                                     fonte.primeiro->documento.Campos(),
                                     N(15, numero),
                                     N(6, fonte.fonte),
                                     V(13, fonte.Associado()),
                                     Brancos(304),
                                 });
    }
}

void EscreveOrdemCompleta(Arquivo& arquivo, const Ordem& ordem, const OrdensDoMes& ordens,
                          const Signatario& responsavel, int exercicio) {
    EscreveOrdem(arquivo, ordem, responsavel);
    const bool extra = ordem.Tipo() == TipoOP::Extra;
    for (const LiquidacaoPaga& liquidacao : ordens.Liquidacoes(ordem)) {
        if (extra)
            break;
        const RateioDoMes& rateio = *liquidacao.primeiro;
        arquivo.EscreveLinha(11, {
                                     ChaveDoRegistro(rateio),
                                     N(6, rateio.liquidacao),
                                     DSBarra(rateio.dataDaLiquidacao),
                                     V(13, rateio.liquidado),
                                     V(13, liquidacao.valor),
                                     Brancos(322),
                                 });
    }
    for (const DocumentoPago& pago : ordens.Documentos(ordem))
        EscreveDocumento(arquivo, pago, ordens, exercicio);
    if (extra)
        return;
    for (const Retencao& retencao : ordens.Retencoes(ordem)) {
        const RateioDoMes& rateio = *ordem.primeiro;
        arquivo.EscreveLinha(14, {
                                     retencao.classificacao.Campos(),
                                     N(21, 0),
                                     N(6, rateio.empenho),
                                     N(6, rateio.numero),
                                     N(2, retencao.tipo),
                                     N(6, retencao.lancamento),
                                     S(50, retencao.conta),
                                     V(13, retencao.valor),
                                     Brancos(291),
                                 });
    }
}

} // namespace

void GeraOPS(Remessa& remessa, Arquivo& arquivo) {
    const OrdensDoMes ordens(remessa);
    const Signatario responsavel = SignatarioDoMes(remessa, Assina::Pagamentos);
    arquivo.Preve(4 * ordens.Ordens().size());
    for (const Ordem& ordem : ordens.Ordens())
        EscreveOrdemCompleta(arquivo, ordem, ordens, responsavel, remessa.exercicio);
}

} // namespace sicom
