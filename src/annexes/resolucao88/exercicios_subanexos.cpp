// Sub-annexes III-C and IX: a price registration's and a credentialing's execution, over every exercise from the
// process's own to the open one.
#include "annexes/resolucao88/exercicios.h"
#include "annexes/resolucao88/moldura.h"
#include "annexes/resolucao88/resolucao88.h"
#include "annexes/selecao.h"
#include "core/dm.h"
#include "core/print/print.h"
#include "core/print/relatorio.h"
#include "core/version.h"
#include "platform/db/connection.h"

#include <map>
#include <set>

namespace annexes {
namespace {

constexpr auto kRegistroDePreco = R"(
    SELECT DISTINCT C.EMPRESA, C.NUMLIC, C.PROCLIC, C.NUMERO, C.PROCESSO || '/' || C.PROCESSO_ANO AS PROCESSO_ADM,
           C.DTENC AS VIG_INICIAL_ATA,
           (SELECT FIRST 1 R.DTPRAZO FROM REGPRECODOC R WHERE R.NUMLIC = C.NUMLIC AND R.ULTIMA = 'S'
            ORDER BY R.DTPRAZO DESC) AS VIG_FINAL_ATA,
           COALESCE(A.PKEMPR, A.PKEMP) AS PKEMP, A.PKEMP AS PKEMP_PROPRIO, A.NEMPG AS EMPENHO, A.CONTRATO,
           CAR.NOME AS ORGAO_CARONA,
           COALESCE(FE.CODIF, FA.CODIF) AS COD_FORNECEDOR, COALESCE(FE.INSMF, FA.INSMF) AS DOCFORN,
           COALESCE(FE.NOME, FA.NOME) AS NOME_FORNECEDOR, E.VIGENI AS VIG_CONTRATO_INI,
           COALESCE((SELECT MAX(X.DATAENCERRAMENTO) FROM CONTRATOSADITAMENTO X WHERE X.CONTRATO = E.CODIGO),
                    E.VIGENF) AS VIG_CONTRATO_FIN,
           CAST(COALESCE((SELECT SUM(P.VATO1) FROM REGPRECO P WHERE P.NUMLIC = C.NUMLIC AND P.CODIF = A.CODIF), 0)
                AS NUMERIC(14, 2)) AS VALOR_ATA_FORN,
           CAST(COALESCE((SELECT SUM(L.VADEM) FROM VIEWLIQ L WHERE L.PKEMP = A.PKEMP), 0) AS NUMERIC(14, 2))
               AS EXECUTADO
    FROM DESPES A
    INNER JOIN CADLICITACAO B ON B.NLICITACAO = A.NUMLIC
    INNER JOIN CADLIC C ON C.NUMLIC = B.NUMLIC
    LEFT JOIN CADLIC_CARONA_ENTIDADE D ON D.NUMLIC = C.NUMLIC
    LEFT JOIN CONTRATOS E ON E.CODIGO = A.CONTRATO
    LEFT JOIN DESFOR CAR ON CAR.CODIF = D.CODIF
    INNER JOIN DESFOR FA ON FA.CODIF = A.CODIF
    LEFT JOIN DESFOR FE ON FE.CODIF = E.CODIF
    WHERE C.REGISTROPRECO = 'S' AND A.VADEM > 0 AND C.PROCLIC = :proclic
    ORDER BY 12)";

constexpr auto kCredenciamento = R"(
    SELECT DD.EMPRESA, COALESCE(CT.CONTRATONUM, A.CONTRATO) AS CONTRATO, CT.DTASSI, CT.VIGENI AS VIG_INICIAL,
           COALESCE((SELECT MAX(X.DATAENCERRAMENTO) FROM CONTRATOSADITAMENTO X WHERE X.CONTRATO = CT.CODIGO),
                    CT.VIGENF) AS VIG_FINAL,
           A.PKEMP, A.NEMPG, A.DATAE AS DT_EMPENHO, A.VADEM AS VALOR_EMPENHO, C.NOTA, C.DTLAN AS DT_NOTA,
           CAST(C.VALOR AS NUMERIC(15, 2)) AS VALOR_NOTA, F.ORDPGSEQ AS NUMERO_OP, F.DATAE AS DT_OP,
           CAST(D.VAPAG AS NUMERIC(15, 2)) AS VALOR_PAGO, D.NUMSUB AS PARCELA, :ir AS IR, :iss AS ISS, :inss AS INSS
    FROM DESPES A
    INNER JOIN DESDIS DD ON DD.FICHA = A.FICHA
    LEFT JOIN VIEWLIQ B ON B.PKEMP = A.PKEMP
    LEFT JOIN NOTA C ON C.PKEMP = A.PKEMP AND C.NUMSUB = B.NUMSUB
    INNER JOIN DESSUB D ON D.PKEMP = B.PKEMP AND D.NUMLIQ = B.NUMSUB
    LEFT JOIN SUBORD E ON E.PKEMP = D.PKEMP AND E.NUMSUB = D.NUMSUB
    LEFT JOIN ORDPAG F ON F.ORDPG = E.ORDPG
    LEFT JOIN CADLICITACAO G ON G.NLICITACAO = A.NUMLIC OR G.PROCLIC = A.PROCLIC
    LEFT JOIN CADLIC H ON H.NUMLIC = G.NUMLIC
    INNER JOIN CONTRATOS CT ON CT.CODIGO = A.CONTRATO
    WHERE H.CHAMADAPUB = 'S' AND (DD.EXTRA = 'N' OR (DD.EXTRA = 'S' AND DD.FICHA BETWEEN 8000 AND 8999))
      AND A.VADEM > 0 AND H.PROCLIC = :proclic
    UNION
    SELECT DISTINCT DD.EMPRESA, COALESCE(CT.CONTRATONUM, A.CONTRATO), CT.DTASSI, CT.VIGENI,
           COALESCE((SELECT MAX(X.DATAENCERRAMENTO) FROM CONTRATOSADITAMENTO X WHERE X.CONTRATO = CT.CODIGO),
                    CT.VIGENF),
           A.PKEMP, A.NEMPG, A.DATAE, A.VADEM, CAST(NULL AS VARCHAR(20)), CAST(NULL AS DATE),
           CAST(0 AS NUMERIC(15, 2)), CAST(NULL AS INTEGER), CAST(NULL AS DATE), CAST(0 AS NUMERIC(15, 2)),
           CAST(NULL AS INTEGER), CAST(0 AS NUMERIC(15, 2)), CAST(0 AS NUMERIC(15, 2)), CAST(0 AS NUMERIC(15, 2))
    FROM DESPES A
    INNER JOIN DESDIS DD ON DD.FICHA = A.FICHA
    INNER JOIN CADLICITACAO G ON G.NLICITACAO = A.NUMLIC OR G.PROCLIC = A.PROCLIC
    INNER JOIN CADLIC H ON H.NUMLIC = G.NUMLIC
    INNER JOIN CONTRATOS CT ON CT.CODIGO = A.CONTRATO
    WHERE A.PKEMPA IS NOT NULL AND A.VADEM < 0 AND H.PROCLIC = :proclic
    ORDER BY 2)";

// What a payment withheld for one extra-budget revenue account, by its whole court code.
db::Sql Retencao(const char* conta) {
    return db::Sql("(SELECT CAST(COALESCE(SUM(R.VAREC), 0) AS NUMERIC(15, 2)) FROM RECEIT R "
                   "JOIN RECDIS Q ON Q.FICHA = R.FICHA "
                   "WHERE R.PKEMP = D.PKEMP AND R.NUMSUB = D.NUMSUB AND Q.EXTRA = 'S' AND Q.BALCO_TCE = :conta)",
                   {{"conta", QString(conta)}});
}

// Copies a row of the books into a table of the same columns.
void Copia(const db::Row& linha, Row& copia, const Table& tabela) {
    for (const Field& campo : tabela.Fields())
        CopiaCampo(linha, copia, campo);
}

Table LinhasDoRegistro() {
    return Table({{"EMPRESA", FieldType::Integer},
                  {"NUMLIC", FieldType::Integer},
                  {"PROCLIC"},
                  {"NUMERO"},
                  {"PROCESSO_ADM"},
                  {"VIG_INICIAL_ATA", FieldType::Date},
                  {"VIG_FINAL_ATA", FieldType::Date},
                  {"EMPENHO", FieldType::Integer},
                  {"CONTRATO"},
                  {"DOCUMENTO"},
                  {"ORGAO_CARONA"},
                  {"COD_FORNECEDOR", FieldType::Integer},
                  {"DOCFORN"},
                  {"NOME_FORNECEDOR"},
                  {"VIG_CONTRATO_INI", FieldType::Date},
                  {"VIG_CONTRATO_FIN", FieldType::Date},
                  {"VALOR_ATA_FORN", FieldType::Money},
                  {"EXECUTADO", FieldType::Money},
                  {"PKEMP", FieldType::Integer}});
}

// III-C: one line per commitment, supplier and contract. A reinforcement counts under the commitment that it
// reinforces: within an exercise their executed amounts add up, on the line of the commitment's own row; a later
// exercise's rows replace what an earlier one said.
class RegistroPorEmpenho {
public:
    explicit RegistroPorEmpenho(Table& linhas) : linhas_(linhas) {}

    void Junta(int exercicio, const db::Row& linha) {
        const QString chave = linha.Text("PKEMP") + '|' + linha.Text("DOCFORN") + '|' + linha.Text("CONTRATO");
        const auto [lugar, novo] = lugares_.try_emplace(chave, Lugar{exercicio, linhas_.RowCount()});
        if (novo) {
            Copia(linha, linhas_.Append(), linhas_);
            return;
        }
        Row& destino = linhas_[lugar->second.indice];
        const bool mesmoExercicio = lugar->second.exercicio == exercicio;
        const Currency executado =
            linha.Money("EXECUTADO") + (mesmoExercicio ? destino.Money("EXECUTADO") : Currency());
        lugar->second.exercicio = exercicio;
        if (!mesmoExercicio || linha.Int64("PKEMP_PROPRIO") == linha.Int64("PKEMP")) {
            // Every column is replaced, a missing date included.
            for (const Field& campo : linhas_.Fields())
                destino.Set(campo.name, Value());
            Copia(linha, destino, linhas_);
        }
        destino.Set("EXECUTADO", executado);
    }

private:
    struct Lugar {
        int exercicio;
        int indice;
    };
    Table& linhas_;
    std::map<QString, Lugar> lugares_;
};

Table LinhasDoCredenciamento() {
    return Table({{"EMPRESA", FieldType::Integer},     {"CONTRATO"},
                  {"DTASSI", FieldType::Date},         {"VIG_INICIAL", FieldType::Date},
                  {"VIG_FINAL", FieldType::Date},      {"PKEMP", FieldType::Integer},
                  {"NEMPG", FieldType::Integer},       {"DT_EMPENHO", FieldType::Date},
                  {"VALOR_EMPENHO", FieldType::Money}, {"NOTA"},
                  {"DT_NOTA", FieldType::Date},        {"VALOR_NOTA", FieldType::Money},
                  {"NUMERO_OP", FieldType::Integer},   {"DT_OP", FieldType::Date},
                  {"VALOR_PAGO", FieldType::Money},    {"IR", FieldType::Money},
                  {"ISS", FieldType::Money},           {"INSS", FieldType::Money},
                  {"T_NOTA", FieldType::Money},        {"T_PAGO", FieldType::Money},
                  {"T_IR", FieldType::Money},          {"T_ISS", FieldType::Money},
                  {"T_INSS", FieldType::Money},        {"ORDEM", FieldType::Integer}});
}

// IX: what each row prints, remembered across exercises, so that a commitment carried into a later exercise prints
// its value once; an annulment is its own row unless an earlier one has its number, date and value. Each invoice,
// payment and payment's retentions enter the totals once.
class MemoriaDoCredenciamento {
public:
    explicit MemoriaDoCredenciamento(Table& linhas) : linhas_(linhas) {}

    void Junta(const db::Row& r) {
        const QString numero = r.Text("NEMPG");
        const QString data = r.Text("DT_EMPENHO");
        const QString valor = r.Text("VALOR_EMPENHO");
        const bool anulacao = r.Money("VALOR_EMPENHO").IsNegative();
        const bool visto = anulacao ? vistos_.contains(numero + '|' + data + '|' + valor)
                                    : std::ranges::any_of(vistos_, [&](const QString& chave) {
                                          return chave.startsWith(numero + '|' + data + '|');
                                      });
        Row& g = linhas_.Append();
        for (const char* campo : {"CONTRATO", "EMPRESA", "DTASSI", "VIG_INICIAL", "VIG_FINAL"})
            Copia(r, g, linhas_, campo);
        const QString empenho = r.Text("PKEMP") + '|' + numero + '|' + data + '|' + valor;
        if (empenho == empenho_ || visto) {
            if (visto) {
                Copia(r, g, linhas_, "NEMPG");
                Copia(r, g, linhas_, "DT_EMPENHO");
            }
        } else {
            for (const char* campo : {"NEMPG", "DT_EMPENHO", "VALOR_EMPENHO", "PKEMP"})
                Copia(r, g, linhas_, campo);
            nota_.clear();
            ordem_.clear();
        }
        const QString nota = r.Text("NOTA") + '|' + r.Text("DT_NOTA") + '|' + r.Text("VALOR_NOTA");
        if (nota != nota_) {
            for (const char* campo : {"NOTA", "DT_NOTA", "VALOR_NOTA"})
                Copia(r, g, linhas_, campo);
            if (notasContadas_.insert(r.Text("PKEMP") + '|' + nota).second)
                g.Set("T_NOTA", r.Money("VALOR_NOTA"));
        }
        const QString ordem = r.Text("NUMERO_OP") + '|' + r.Text("DT_OP") + '|' + r.Text("VALOR_PAGO");
        if (ordem != ordem_)
            for (const char* campo : {"NUMERO_OP", "DT_OP", "VALOR_PAGO"})
                Copia(r, g, linhas_, campo);
        for (const char* campo : {"IR", "ISS", "INSS"})
            Copia(r, g, linhas_, campo);
        if (!r.IsNull("PARCELA") && pagamentosContados_.insert(r.Text("PKEMP") + '|' + r.Text("PARCELA")).second) {
            g.Set("T_PAGO", r.Money("VALOR_PAGO"));
            g.Set("T_IR", r.Money("IR"));
            g.Set("T_ISS", r.Money("ISS"));
            g.Set("T_INSS", r.Money("INSS"));
        }
        g.Set("ORDEM", linhas_.RowCount());
        vistos_.insert(numero + '|' + data + '|' + valor);
        empenho_ = empenho;
        nota_ = nota;
        ordem_ = ordem;
    }

private:
    static void Copia(const db::Row& r, Row& g, const Table& linhas, const char* campo) {
        CopiaCampo(r, g, linhas.Fields()[*linhas.Fields().Find(campo)]);
    }

    Table& linhas_;
    std::set<QString> vistos_;
    std::set<QString> notasContadas_;
    std::set<QString> pagamentosContados_;
    QString empenho_, nota_, ordem_;
};

} // namespace

Table CarregaSubanexoIIIC(TDM& dm, const QString& proclic, int ano) {
    Table linhas = LinhasDoRegistro();
    RegistroPorEmpenho registro(linhas);
    LePorExercicio(
        dm, ano,
        [&](int) {
            return db::Sql(kRegistroDePreco, {{"proclic", proclic}});
        },
        [&](int exercicio, const db::Row& linha) { registro.Junta(exercicio, linha); });
    for (Row& linha : linhas) {
        QString documento;
        if (!linha.Text("CONTRATO").trimmed().isEmpty())
            documento = "CONTRATO " + linha.Text("CONTRATO") + " / ";
        if (!linha.IsNull("EMPENHO"))
            documento += "EMPENHO " + linha.Text("EMPENHO");
        linha.Set("DOCUMENTO", documento);
    }
    linhas.Sort({{"COD_FORNECEDOR"}});
    return linhas;
}

bool ImprimeSubanexoIIIC(TDM& dm, const Contexto& contexto, const QString& proclic, int ano) {
    Table linhas = CarregaSubanexoIIIC(dm, proclic, ano);
    if (linhas.IsEmpty())
        return false;
    Relatorio relatorio =
        AbreSubanexo(dm, contexto, ":/src/annexes/resolucao88/subanexo_iiic.layout", linhas[0].Int("EMPRESA"),
                     "SUBANEXO III-C", "EXECUÇÃO GLOBAL DO REGISTRO DE PREÇO");
    PontuaDocumentos(linhas, {"DOCFORN"});
    relatorio.Add("Linhas", std::move(linhas));
    RBPrint(dm, std::move(relatorio));
    return true;
}

int PrimeiroExercicioDoProcesso(const QString& proclic) {
    bool numero = false;
    const int ano = QString("20" + proclic.section('/', 1).left(4).trimmed()).toInt(&numero);
    return numero ? ano : 2000;
}

Table CarregaSubanexoIX(TDM& dm, const QString& proclic) {
    Table linhas = LinhasDoCredenciamento();
    MemoriaDoCredenciamento memoria(linhas);
    const auto consulta = [&](int) {
        return db::Sql(kCredenciamento, {{"proclic", proclic},
                                         {"ir", Retencao("218810104")},
                                         {"iss", Retencao("218810108")},
                                         {"inss", Retencao("218810102")}});
    };
    LePorExercicio(dm, PrimeiroExercicioDoProcesso(proclic), consulta,
                   [&](int, const db::Row& linha) { memoria.Junta(linha); });
    linhas.Sort({{"CONTRATO"}, {"DT_EMPENHO"}, {"NEMPG"}, {"ORDEM"}});
    return linhas;
}

void ImprimeSubanexoIX(TDM& dm, const Contexto& contexto, const QString& proclic) {
    Table linhas = CarregaSubanexoIX(dm, proclic);
    const int empresa = linhas.IsEmpty() ? 0 : linhas[0].Int("EMPRESA");
    Relatorio relatorio = AbreSubanexo(dm, contexto, ":/src/annexes/resolucao88/subanexo_ix.layout", empresa,
                                       "SUBANEXO IX", "EXECUÇÃO FINANCEIRA DE TERMO DE CREDENCIAMENTO");
    relatorio.Add("Linhas", std::move(linhas));
    RBPrint(dm, std::move(relatorio));
}

void ImprimeSubanexoIIICDaSelecao(TDM& dm, const Contexto& contexto, const Selecao& selecao) {
    if (!ImprimeSubanexoIIIC(dm, contexto, CampoDaSelecao(selecao, "EdLicitacaoDe"),
                             CampoDaSelecao(selecao, "AnoLicit").toInt()))
        dm.Mensagem("Nenhum dado encontrato!", MessageKind::Information, TituloDoPrograma());
}

void ImprimeSubanexoIXDaSelecao(TDM& dm, const Contexto& contexto, const Selecao& selecao) {
    ImprimeSubanexoIX(dm, contexto, CampoDaSelecao(selecao, "EdLicitacaoDe"));
}

} // namespace annexes
