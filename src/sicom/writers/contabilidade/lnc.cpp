// LNC: the month's entries of the court's journal, each with its accounts' sums and the detail that ties a sum to
// the court file of the operation behind it.

#include "core/util/text.h"
#include "sicom/writers/comum/conta_bancaria.h"
#include "sicom/writers/comum/repasse.h"
#include "sicom/writers/contabilidade/tipos_de_unidade.h"
#include "sicom/writers/escritores.h"

#include <map>

namespace sicom {
namespace {

const Verificacao kTipoInvalido{"M.LNC.0000", "Detalhamento Contábil",
                                "Tipo de informação \"%2\" do lançamento %1 não é um número, e o lançamento foi "
                                "enviado sem detalhamento",
                                "Verifique os eventos contábeis para o lançamento %1"};

Verificacao Incompleto(const QString& tipo) {
    return {"M.LNC.00" + tipo, "Detalhamento Contábil", "Detalhamento Contábil (" + tipo + ") Incompleto",
            "Verifique os eventos contábeis para o lançamento %1"};
}

enum class Tipo {
    Receita = 1,
    AnulacaoDeReceita,
    Dotacao,
    Empenho,
    AnulacaoDeEmpenho,
    Liquidacao,
    AnulacaoDeLiquidacao,
    Extra,
    AnulacaoDeExtra,
    Pagamento,
    AnulacaoDePagamento,
    Credor,
    Contrato,
    Banco,
    Transferencia,
};

// The two ends of a transfer between accounts, which a line of type 15 names by its key, as the court identifies them.
struct Transferencia {
    Value unidadeOrigem;
    ContaBancaria origem;
    Value unidadeDestino;
    ContaBancaria destino;
    Value fongrupo;
    Value foncodigo;
    Value vingrupo;
};

// One line of the journal, with what the detail of each information type reads.
struct Linha {
    Value controle;
    QDate data;
    std::optional<int> ie;
    QString historico;
    QString informacao; // The court file that explains it, "00" for none.
    QString chaveTce;
    Value grupo;
    QString evento;
    QString balco;
    bool noPlano = false;
    int isf = 0;
    Currency debito;
    Currency credito;

    Value orgao, uo, codre, programa, funcao, subfuncao, projativ, catec, ndoc, dtref, numliq, dataXml, numliqa,
        ndocTipo, nrExtra, ordpgseq, contrato, anoContrato, credor;
    Value tipoExtra, subtipoExtra, desdobraExtra;
    ContaBancaria banco;
    const Transferencia* transferencia = nullptr;
};

constexpr char kTransferencias[] = R"(
    SELECT T.NTRANSF, UO.CODAUDESP AS UNIDADE_ORIGEM, DTO.BALCO_TCE AS BALCO_ORIGEM, DOR.BANCO AS BANCO_ORIGEM,
           COALESCE(DOR.AGENCIA_XML, '0') AS AGENCIA_ORIGEM, COALESCE(DOR.CONTA_XML, '0') AS CONTA_ORIGEM,
           COALESCE(DOR.DV_CONTA_XML, '-1') AS DV_ORIGEM,
           UD.CODAUDESP AS UNIDADE_DESTINO, DTD.BALCO_TCE AS BALCO_DESTINO, DDE.BANCO AS BANCO_DESTINO,
           COALESCE(DDE.AGENCIA_XML, '0') AS AGENCIA_DESTINO, COALESCE(DDE.CONTA_XML, '0') AS CONTA_DESTINO,
           COALESCE(DDE.DV_CONTA_XML, '-1') AS DV_DESTINO,
           DTD.FONGRUPO, DTD.FONCODIGO, DTD.VINGRUPO
    FROM TRANSFERENCIA T
    LEFT JOIN DESCON_DETALHE DTO ON DTO.CONTA = T.CONTAORIGEM AND DTO.CONTAD = T.CONTADORIGEM
    LEFT JOIN DESCON DOR ON DOR.CONTA = DTO.CONTA
    LEFT JOIN TABUNIDADE UO ON UO.CODLO = DOR.CODLOCC
    LEFT JOIN DESCON_DETALHE DTD ON DTD.CONTA = T.CONTADESTINO AND DTD.CONTAD = T.CONTADDESTINO
    LEFT JOIN DESCON DDE ON DDE.CONTA = DTD.CONTA
    LEFT JOIN TABUNIDADE UD ON UD.CODLO = DDE.CODLOCC
    ORDER BY T.NTRANSF)";

// Entries of the closing (IE 30 and above) go only in December's file, which reports the whole year's end. The
// year's database holds only its year, so the month is its dates.
constexpr char kLinhas[] = R"(
    SELECT A.SEQUENCIA, A.SEQ_SAGRES, A.DATAE, A.IE, A.DISCRI, COALESCE(A.EVTCE, '00') AS INFORMACAO,
           COALESCE(A.HISTOTCE, '00') AS CHAVE_TCE, A.GRUPO, A.EVENTO, A.BALCO, A.DEBIT, A.CREDI, A.CHAVE,
           C.BALCO AS NO_PLANO, COALESCE(A.ISF, C.IDENTIFICADOR_SUP_FINAN) AS ISF,
           B.CODAUDESP AS ORGAO, A.UO, A.CODRE, A.CDPROGRAMA, A.CDFUNCAO, A.CDSUBFUNCAO, A.CDPROJATIV, A.CDCATEC,
           A.NDOC, A.DTREF, A.NUMLIQ, A.DATA_XML, A.NUMLIQA, A.NDOC_TIPO, COALESCE(A.RECEIT, A.ORDPGSEQ) AS NREXTRA,
           A.ORDPGSEQ, SUBSTRING(A.CONTRATO FROM 1 FOR 4) AS CONTRATO, A.ANO_CONTRATO, F.NOME AS CREDOR,
           COALESCE(A.BANCO, DC.BANCO) AS BANCO, COALESCE(A.AGENCIA, '0') AS AGENCIA,
           COALESCE(A.CONTA_XML, '0') AS CONTA_XML, COALESCE(A.DVCONTA_XML, '-1') AS DVCONTA_XML
    FROM CONDIA_TCE A
    JOIN TABEMPRESA B ON B.EMPRESA = A.UG
    LEFT JOIN CONPLA_TCE C ON C.BALCO = A.BALCO
    LEFT JOIN DESFOR F ON F.CODIF = A.CODIF
    LEFT JOIN DESCON DC ON DC.CONTA = A.CONTA
    WHERE A.UG = :entidade AND A.DATAE BETWEEN :inicio AND :fim AND :restricao)";

// The extra-budget account behind the lines of extra-budget movements, and where a transfer between entities went.
constexpr char kExtras[] = R"(
    SELECT A.SEQUENCIA, X.BALCO AS BALCO_EXTRA, X.TIPO_TCE, X.SUBTIPO_TCE, X.SEQ_TCE, J.ENTIDADEDESTINO,
           K.TIPO AS TIPO_DESTINO
    FROM CONDIA_TCE A
    LEFT JOIN DESDIS D ON D.FICHA = A.FICHA_DES
    LEFT JOIN RECDIS E ON E.FICHA = A.FICHA_REC
    LEFT JOIN EXTRA X ON X.EXTRA = COALESCE(D.FICHA_EXTRA, E.FICHA_EXTRA) AND X.EMPRESA = A.UG
    LEFT JOIN RECEIT R ON R.NLANC = A.RECEIT
    LEFT JOIN DESPES DES ON DES.PKEMP = A.PKEMP
    LEFT JOIN TRANSFENTIDADE J ON J.TRANSFENTIDADE = COALESCE(R.TRANSFENTIDADE, DES.TRANSFENTIDADE)
    LEFT JOIN TABEMPRESA K ON K.EMPRESA = J.ENTIDADEDESTINO
    WHERE A.UG = :entidade AND A.DATAE BETWEEN :inicio AND :fim AND :restricao
      AND TRIM(A.EVTCE) IN ('08', '09', '8', '9')
    ORDER BY A.SEQUENCIA)";

struct CodigosExtra {
    Value tipo;
    Value subtipo;
    Value desdobramento;
};

db::Condition RestricaoDoMes(const Remessa& remessa) {
    return remessa.mes == 12 ? db::Condition() : db::Condition("A.IE >= 0 AND A.IE < 30", {});
}

ContaBancaria ContaDaTransferencia(const db::Row& row, const char* balco, const char* banco, const char* agencia,
                                   const char* conta, const char* digito) {
    return ContaParaOTCE(row.Text(balco), {row.Text(banco), row.Text(agencia), row.Text(conta), row.Text(digito)});
}

// The court takes the group as a number; one that is none counts as missing, so the detail is logged incomplete.
Value GrupoDaFonte(const QString& fongrupo) {
    bool numero = false;
    const int grupo = fongrupo.trimmed().toInt(&numero);
    return numero ? Value(grupo) : Value();
}

std::map<QString, Transferencia> CarregaTransferencias(Remessa& remessa) {
    std::map<QString, Transferencia> transferencias;
    for (const db::Row& row : remessa.conexao.Query(remessa.Sql(kTransferencias))) {
        transferencias[row.Text("NTRANSF")] = {
            .unidadeOrigem = row["UNIDADE_ORIGEM"],
            .origem = ContaDaTransferencia(row, "BALCO_ORIGEM", "BANCO_ORIGEM", "AGENCIA_ORIGEM", "CONTA_ORIGEM",
                                           "DV_ORIGEM"),
            .unidadeDestino = row["UNIDADE_DESTINO"],
            .destino = ContaDaTransferencia(row, "BALCO_DESTINO", "BANCO_DESTINO", "AGENCIA_DESTINO", "CONTA_DESTINO",
                                            "DV_DESTINO"),
            .fongrupo = GrupoDaFonte(row.Text("FONGRUPO")),
            .foncodigo = row["FONCODIGO"],
            .vingrupo = row["VINGRUPO"]};
    }
    return transferencias;
}

// For accounts of assets and liabilities: 1 financial, 2 permanent.
int IndicadorDoSuperavit(const QString& balco, const QString& identificador) {
    if (!balco.startsWith(u'1') && !balco.startsWith(u'2'))
        return 0;
    return identificador == "F" ? 1 : identificador == "P" ? 2 : 0;
}

// The extra-budget codes of the line's account; a transfer between entities has codes of its own.
CodigosExtra LeExtra(const db::Row& row) {
    if (!row.Text("BALCO_EXTRA").startsWith("3237"))
        return {row["TIPO_TCE"], row["SUBTIPO_TCE"], row["SEQ_TCE"]};
    const QString tipoDoDestino = row.Text("TIPO_DESTINO").trimmed();
    return {kTipoDoRepasse, SubtipoDoRepasse(row["SEQ_TCE"], row["TIPO_DESTINO"], row["ENTIDADEDESTINO"]),
            tipoDoDestino == "2"    ? "001"
            : tipoDoDestino == "12" ? "002"
                                    : "000"};
}

std::map<int, CodigosExtra> CarregaExtras(Remessa& remessa) {
    std::map<int, CodigosExtra> extras;
    for (const db::Row& row : remessa.conexao.Query(remessa.Sql(kExtras, {{"restricao", RestricaoDoMes(remessa)}})))
        extras.emplace(row.Int("SEQUENCIA"), LeExtra(row));
    return extras;
}

// Each line is handed to `soma` as it comes, so that a month of the capital's journal is never held whole.
template <typename Soma>
void LeLinhas(Remessa& remessa, const std::map<QString, Transferencia>& transferencias,
              const std::map<int, CodigosExtra>& extras, Soma soma) {
    for (const db::Row& row : remessa.conexao.Query(remessa.Sql(kLinhas, {{"restricao", RestricaoDoMes(remessa)}}))) {
        Linha linha{.controle = row["SEQ_SAGRES"],
                    .data = row.Date("DATAE"),
                    .ie = row.OptionalInt("IE"),
                    .historico = row.Text("DISCRI"),
                    .informacao = row.Text("INFORMACAO"),
                    .chaveTce = row.Text("CHAVE_TCE"),
                    .grupo = row["GRUPO"],
                    .evento = row.Text("EVENTO"),
                    .balco = row.Text("BALCO"),
                    .noPlano = !row.IsNull("NO_PLANO"),
                    .debito = row.Money("DEBIT"),
                    .credito = row.Money("CREDI")};
        linha.isf = IndicadorDoSuperavit(linha.balco, row.Text("ISF").trimmed());
        linha.orgao = row["ORGAO"];
        linha.uo = row["UO"];
        linha.codre = row["CODRE"];
        linha.programa = row["CDPROGRAMA"];
        linha.funcao = row["CDFUNCAO"];
        linha.subfuncao = row["CDSUBFUNCAO"];
        linha.projativ = row["CDPROJATIV"];
        linha.catec = row["CDCATEC"];
        linha.ndoc = row["NDOC"];
        linha.dtref = row["DTREF"];
        linha.numliq = row["NUMLIQ"];
        linha.dataXml = row["DATA_XML"];
        linha.numliqa = row["NUMLIQA"];
        linha.ndocTipo = row["NDOC_TIPO"];
        linha.nrExtra = row["NREXTRA"];
        linha.ordpgseq = row["ORDPGSEQ"];
        linha.contrato = row["CONTRATO"];
        linha.anoContrato = row["ANO_CONTRATO"];
        linha.credor = row["CREDOR"];
        linha.banco = ContaParaOTCE(
            linha.balco, {row.Text("BANCO"), row.Text("AGENCIA"), row.Text("CONTA_XML"), row.Text("DVCONTA_XML")});
        if (const auto extra = extras.find(row.Int("SEQUENCIA")); extra != extras.end()) {
            linha.tipoExtra = extra->second.tipo;
            linha.subtipoExtra = extra->second.subtipo;
            linha.desdobraExtra = extra->second.desdobramento;
        }
        if (const auto achada = transferencias.find(row.Text("CHAVE").trimmed()); achada != transferencias.end())
            linha.transferencia = &achada->second;
        soma(linha);
    }
}

// The detail of one information type: the fields in the court's order, the values by which the lines are summed,
// and whether one that the court requires is missing.
class Detalhe {
public:
    Detalhe& operator()(Campo campo, const Value& valor, bool exigido = true) {
        bytes_ += campo.bytes;
        chave_.append(valor.Text());
        if (exigido && EmBranco(valor.Text()))
            incompleto_ = true;
        return *this;
    }
    Detalhe& Constante(const char* texto) {
        bytes_ += texto;
        return *this;
    }
    Detalhe& Brancos(int largura) {
        bytes_ += QByteArray(largura, ' ');
        return *this;
    }

    // Every character but the digits goes, so that the detail is one number for the court.
    Campo Campo150() const { return N(150, QString::fromLatin1(bytes_)); }
    const QStringList& Chave() const { return chave_; }
    bool Incompleto() const { return incompleto_; }

private:
    QByteArray bytes_;
    QStringList chave_;
    bool incompleto_ = false;
};

void Funcional(Detalhe& d, const Linha& l) {
    d(N(4, l.programa), l.programa)(N(2, l.orgao), l.orgao)(N(2, l.uo), l.uo)(N(2, l.funcao), l.funcao)(
        N(3, l.subfuncao), l.subfuncao)(N(4, l.projativ), l.projativ);
}

void DoEmpenho(Detalhe& d, const Linha& l) {
    Funcional(d, l);
    d(N(8, l.catec), l.catec)(N(6, l.ndoc), l.ndoc);
}

void DaLiquidacao(Detalhe& d, const Linha& l) {
    Funcional(d, l);
    d(N(8, l.catec), l.catec)
        .Brancos(21)(N(6, l.ndoc), l.ndoc)(DSBarra(l.dtref.Date()), l.dtref)(N(6, l.numliq), l.numliq)(
            DSBarra(l.dataXml.Date()), l.dataXml);
}

void DoPagamento(Detalhe& d, const Linha& l) {
    Funcional(d, l);
    d(N(8, l.catec), l.catec).Constante("000000000000000000000")(N(6, l.ndoc), l.ndoc)(N(6, l.ordpgseq), l.ordpgseq);
}

void DaExtra(Detalhe& d, const Linha& l) {
    d(N(2, l.orgao), l.orgao)(N(2, l.uo), l.uo)(N(1, l.ndocTipo), l.ndocTipo)(N(2, l.tipoExtra), l.tipoExtra)(
        N(3, l.subtipoExtra), l.subtipoExtra)(N(3, l.desdobraExtra), l.desdobraExtra)(N(6, l.nrExtra), l.nrExtra);
}

Value Texto(const QString& texto) {
    return texto;
}

void DaConta(Detalhe& d, const ContaBancaria& conta, bool exigido) {
    d(N(3, conta.banco), Texto(conta.banco), exigido)(N(4, conta.agencia), Texto(conta.agencia), exigido)(
        N(12, conta.conta), Texto(conta.conta), exigido)(S(1, conta.digito), Texto(conta.digito), false)(
        N(2, conta.tipo), conta.tipo, exigido);
}

// Type 15 has always written the line's UO as the organ; the court has received it so.
void DaTransferencia(Detalhe& d, const Linha& l) {
    static const Transferencia kNenhuma;
    const Transferencia& t = l.transferencia ? *l.transferencia : kNenhuma;
    d(N(2, l.uo), l.uo)(N(2, t.unidadeOrigem), t.unidadeOrigem);
    DaConta(d, t.origem, true);
    d(N(6, t.fongrupo.Text() + t.foncodigo.Text() + t.vingrupo.Text()), t.fongrupo);
    d(Campo{}, t.foncodigo)(Campo{}, t.vingrupo)(N(2, t.unidadeDestino), t.unidadeDestino);
    DaConta(d, t.destino, true);
}

Detalhe Detalha(int tipo, const Linha& l) {
    Detalhe d;
    switch (static_cast<Tipo>(tipo)) {
    case Tipo::Receita:
    case Tipo::AnulacaoDeReceita: d(N(2, l.orgao), l.orgao)(N(2, l.uo), l.uo)(N(9, l.codre), l.codre); break;
    case Tipo::Dotacao: Funcional(d, l); break;
    case Tipo::Empenho: DoEmpenho(d, l); break;
    case Tipo::AnulacaoDeEmpenho:
        DoEmpenho(d, l);
        d(DSBarra(l.data), l.data, false).Constante("001");
        break;
    case Tipo::Liquidacao: DaLiquidacao(d, l); break;
    case Tipo::AnulacaoDeLiquidacao:
        DaLiquidacao(d, l);
        d(N(6, l.numliqa), l.numliqa)(DSBarra(l.data), l.data, false);
        break;
    case Tipo::Extra: DaExtra(d, l); break;
    case Tipo::AnulacaoDeExtra:
        DaExtra(d, l);
        d(DSBarra(l.data), l.data, false);
        break;
    case Tipo::Pagamento: DoPagamento(d, l); break;
    case Tipo::AnulacaoDePagamento:
        DoPagamento(d, l);
        d(DSBarra(l.data), l.data, false).Constante("001");
        break;
    case Tipo::Credor:
        d(N(2, l.orgao), l.orgao)
            .Constante("000000000000000000000")(N(4, l.programa), l.programa)(N(2, l.uo), l.uo)(
                N(2, l.funcao), l.funcao)(N(3, l.subfuncao), l.subfuncao)(N(4, l.projativ), l.projativ)(
                N(8, l.catec), l.catec)(N(6, l.ndoc), l.ndoc)(DSBarra(l.dataXml.Date()), l.dataXml)(S(50, l.credor),
                                                                                                    l.credor);
        break;
    case Tipo::Contrato:
        d(N(2, l.orgao), l.orgao)(N(2, l.uo), l.uo)(N(20, l.contrato), l.contrato)(N(4, l.anoContrato), l.anoContrato)
            .Constante("1");
        break;
    case Tipo::Banco:
        d(N(2, l.orgao), l.orgao)(N(2, l.uo), l.uo);
        DaConta(d, l.banco, true);
        break;
    case Tipo::Transferencia: DaTransferencia(d, l); break;
    }
    return d;
}

int TipoDoLancamento(std::optional<int> ie) {
    if (!ie || *ie < 0)
        return 0;
    return *ie <= 1 ? 1 : *ie < 30 ? 2 : 3;
}

// The sums of one account and one side under an entry's information type.
struct Soma {
    QString balco;
    int isf = 0;
    Currency debito;
    Currency credito;
    Campo detalhe;
    bool incompleto = false;
};

// Summed as the court sums them: by group, account, detail, indicator and the line's own key.
struct ChaveDaSoma {
    Value grupo;
    QString balco;
    QString detalhe;
    int isf;
    QString chaveTce;

    friend bool operator<(const ChaveDaSoma& a, const ChaveDaSoma& b) {
        return std::tie(a.grupo, a.balco, a.detalhe, a.isf, a.chaveTce) <
               std::tie(b.grupo, b.balco, b.detalhe, b.isf, b.chaveTce);
    }
};

struct DaInformacao {
    std::pair<QString, Value> primeiraUso; // The event and group of its first line.
    bool ehNumero = false;
    int tipo = 0;
    std::map<ChaveDaSoma, Soma> somas;
};

// One entry of the journal, summed as its lines come.
struct Lancamento {
    QString historico;
    std::set<std::pair<QDate, int>> cabecalhos; // Date and kind of entry.
    std::map<QString, DaInformacao> porInformacao;

    void Soma(const Linha& linha) {
        if (cabecalhos.empty() || linha.historico < historico)
            historico = linha.historico;
        cabecalhos.insert({linha.data, TipoDoLancamento(linha.ie)});
        // Lines of an account missing from the court's chart are left out of the sums.
        if (!linha.noPlano)
            return;
        const bool primeira = !porInformacao.contains(linha.informacao);
        DaInformacao& informacao = porInformacao[linha.informacao];
        const std::pair<QString, Value> uso{linha.evento, linha.grupo};
        if (primeira || uso < informacao.primeiraUso)
            informacao.primeiraUso = uso;
        informacao.ehNumero = EhTipo(linha.informacao, informacao.tipo);
        const Detalhe detalhe = informacao.ehNumero ? Detalha(informacao.tipo, linha) : Detalhe();
        sicom::Soma& soma =
            informacao.somas[{linha.grupo, linha.balco, detalhe.Chave().join(u'\x1f'), linha.isf, linha.chaveTce}];
        if (soma.balco.isNull())
            soma = {.balco = linha.balco,
                    .isf = linha.isf,
                    .detalhe = detalhe.Campo150(),
                    .incompleto = detalhe.Incompleto()};
        soma.debito += linha.debito;
        soma.credito += linha.credito;
    }

    static bool EhTipo(const QString& informacao, int& tipo) {
        bool ehNumero = false;
        tipo = informacao.trimmed().toInt(&ehNumero);
        return ehNumero;
    }

    // In the order of the events and groups that first use each information type.
    std::vector<std::pair<const QString*, const DaInformacao*>> Informacoes() const {
        std::vector<std::pair<const QString*, const DaInformacao*>> ordenadas;
        for (const auto& [informacao, da] : porInformacao)
            ordenadas.emplace_back(&informacao, &da);
        std::ranges::stable_sort(ordenadas, {}, [](const auto& par) { return par.second->primeiraUso; });
        return ordenadas;
    }
};

class EscritorLNC {
public:
    EscritorLNC(Arquivo& arquivo, QString tipoDeUnidade) : arquivo_(arquivo), unidade_(std::move(tipoDeUnidade)) {}

    void EscreveLancamento(const Value& controle, const Lancamento& lancamento) {
        // An entry spread over two dates or moments has always been sent as two, each with all of its sums.
        for (const auto& [data, tipo] : lancamento.cabecalhos) {
            arquivo_.EscreveLinha(10, {N(2, unidade_), N(13, controle), N(2, data.month()), DSBarra(data), N(1, tipo),
                                       DSBarra(data), S(1000, lancamento.historico)});
            for (const auto& [informacao, da] : lancamento.Informacoes())
                EscreveSomas(controle, *informacao, *da);
        }
    }

private:
    void EscreveSomas(const Value& controle, const QString& informacao, const DaInformacao& da) {
        if (!da.ehNumero)
            arquivo_.RegistraErro(kTipoInvalido, {controle.Text(), informacao});
        for (const auto& [chave, soma] : da.somas) {
            EscreveLado(controle, informacao, da.tipo, soma, "D", soma.debito);
            EscreveLado(controle, informacao, da.tipo, soma, "C", soma.credito);
        }
    }

    // The entry names the type with two digits, also where the books keep it with one.
    void EscreveLado(const Value& controle, const QString& informacao, int tipo, const Soma& soma, const char* natureza,
                     Currency valor) {
        if (!valor.Rounded().IsPositive())
            return;
        if (soma.incompleto)
            arquivo_.RegistraErro(Incompleto(StrZero(tipo, 2)), {controle.Text()});
        arquivo_.EscreveLinha(11, {N(2, unidade_), N(13, controle), ND(30, soma.balco), N(1, soma.isf), S(1, natureza),
                                   V(13, valor), N(2, informacao), soma.detalhe, Brancos(822)});
    }

    Arquivo& arquivo_;
    QString unidade_;
};

} // namespace

void GeraLNC(Remessa& remessa, Arquivo& arquivo) {
    const QString tipoDeUnidade = remessa.Compartilhado<TiposDeUnidade>().DosLancamentos();
    const std::map<QString, Transferencia> transferencias = CarregaTransferencias(remessa);
    std::map<Value, Lancamento> lancamentos;
    LeLinhas(remessa, transferencias, CarregaExtras(remessa),
             [&](const Linha& linha) { lancamentos[linha.controle].Soma(linha); });

    arquivo.Preve(lancamentos.size());
    EscritorLNC escritor(arquivo, tipoDeUnidade);
    for (const auto& [controle, lancamento] : lancamentos)
        escritor.EscreveLancamento(controle, lancamento);
}

} // namespace sicom
