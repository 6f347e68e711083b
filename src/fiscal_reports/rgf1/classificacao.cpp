#include "fiscal_reports/rgf1/classificacao.h"

#include "core/dm.h"
#include "fiscal_reports/model/mascara.h"
#include "platform/db/connection.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"

namespace fiscal_reports::rgf1 {
namespace {

constexpr auto kEmpenhos = R"(
    SELECT E.PKEMP, E.NEMPG, E.VADEM, E.CATEC_STN, E.CATEC, T.NOME AS TITCO
    FROM DESPES E
    LEFT JOIN TABCATEC T ON T.CATEC = E.CATEC
    WHERE E.VADEM > 0 AND E.CATEC LIKE '3.1.__.__%'
    ORDER BY E.CATEC, E.NEMPG, E.PKEMP)";

// The sub-elements that the court details itself.
const Mascara kAClassificar({"3.1.__.05%", "3.1.__.91%", "3.1.__.92%", "3.1.__.94%"},
                            {"3.1.__.05.01%", "3.1.__.05.03%", "3.1.__.05.04%", "3.1.__.05.05%", "3.1.__.05.06%",
                             "3.1.__.05.07%", "3.1.__.05.08%", "3.1.__.05.09%", "3.1.__.05.10%", "3.1.__.05.98%",
                             "3.1.__.05.99%", "3.1.__.91.01%", "3.1.__.91.02%", "3.1.__.91.08%", "3.1.__.91.09%",
                             "3.1.__.91.10%", "3.1.__.91.11%", "3.1.__.91.12%", "3.1.__.91.13%", "3.1.__.91.14%",
                             "3.1.__.91.15%", "3.1.__.91.16%", "3.1.__.91.17%", "3.1.__.91.18%", "3.1.__.91.19%",
                             "3.1.__.91.20%", "3.1.__.91.23%", "3.1.__.91.24%", "3.1.__.91.25%", "3.1.__.91.26%",
                             "3.1.__.91.27%", "3.1.__.91.28%", "3.1.__.91.29%", "3.1.__.91.3%",  "3.1.__.91.5%",
                             "3.1.__.91.97%", "3.1.__.91.99%", "3.1.__.92.01%", "3.1.__.92.03%", "3.1.__.92.05%",
                             "3.1.__.92.07%", "3.1.__.92.11%", "3.1.__.92.12%", "3.1.__.92.13%", "3.1.__.92.16%",
                             "3.1.__.92.17%", "3.1.__.92.59%", "3.1.__.92.91%", "3.1.__.92.92%", "3.1.__.92.94%",
                             "3.1.__.92.96%", "3.1.__.92.98%", "3.1.__.92.99%", "3.1.__.94.01%", "3.1.__.94.02%",
                             "3.1.__.94.03%", "3.1.__.94.04%", "3.1.__.94.06%", "3.1.__.94.13%", "3.1.__.94.14%",
                             "3.1.__.94.15%", "3.1.__.94.98%", "3.1.__.94.99%"});

} // namespace

ClassificacaoDeEmpenhos::ClassificacaoDeEmpenhos(db::Connection& conexao, db::Connection& pcasp, int ano)
    : conexao_(conexao),
      elementos_({{"CATEC"}, {"TITCO"}}),
      empenhos_({{"PKEMP", FieldType::Integer},
                 {"NEMPG", FieldType::Integer},
                 {"DESCRICAO", FieldType::Text, 250},
                 {"VADEM", FieldType::Money},
                 {"CATEC_STN"},
                 {"CATEC"}}) {
    for (const db::Row& row : pcasp.Query(
             "SELECT CATEC, DESCRICAO FROM TABCATEC WHERE UF = 'ZZ' AND ANO = :ano ORDER BY CATEC", {{"ano", ano}}))
        descricoes_.emplace_back(row.Text("CATEC"), row.Text("DESCRICAO"));
    for (const db::Row& row : conexao_.Query(kEmpenhos)) {
        const QString catec = row.Text("CATEC");
        if (!kAClassificar.Aceita(Codigo(catec)))
            continue;
        if (elementos_.IsEmpty() || elementos_[elementos_.RowCount() - 1].Text("CATEC") != catec)
            elementos_.Append({{"CATEC", catec}, {"TITCO", row["TITCO"]}});
        const QString catecStn = row.Text("CATEC_STN");
        empenhos_.Append({{"PKEMP", row.Int("PKEMP")},
                          {"NEMPG", row["NEMPG"]},
                          {"DESCRICAO", catecStn.isEmpty() ? QString() : DescricaoDe(catecStn)},
                          {"VADEM", row.Money("VADEM")},
                          {"CATEC_STN", row["CATEC_STN"]},
                          {"CATEC", catec}});
    }
}

QString ClassificacaoDeEmpenhos::DescricaoDe(const QString& catecStn) const {
    const QString digitos = QString(catecStn).remove(u'.');
    for (const auto& [codigo, descricao] : descricoes_) {
        if (codigo.startsWith(digitos))
            return descricao;
    }
    return {};
}

void ClassificacaoDeEmpenhos::Preenche(const QString& catec, const QString& catecStn, const QString& descricao) {
    for (Row& empenho : empenhos_) {
        if (empenho.Text("CATEC") != catec)
            continue;
        empenho.Set("CATEC_STN", catecStn);
        empenho.Set("DESCRICAO", descricao);
    }
}

bool ClassificacaoDeEmpenhos::SALVA_BANCO(TDM& dm) {
    try {
        db::Transaction transacao(conexao_);
        db::Statement grava(conexao_, "UPDATE DESPES SET CATEC_STN = ? WHERE PKEMP = ?");
        for (const Row& empenho : empenhos_)
            grava.Execute({empenho["CATEC_STN"], empenho.Int("PKEMP")});
        transacao.Commit();
    } catch (const std::exception&) {
        dm.Mensagem("Erro ao tentar salvar!", MessageKind::Information);
        return false;
    }
    dm.Mensagem("Salvo com sucesso!", MessageKind::Information);
    return true;
}

} // namespace fiscal_reports::rgf1
