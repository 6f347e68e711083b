#include "sicom/settings/registros/ui/pesquisas.h"

#include "core/dm.h"
#include "platform/db/connection.h"
#include "platform/table/load_table.h"
#include "sicom/dialogs/ui/frm_pesquisa_todos.h"
#include "sicom/generation/ui/meses.h"

#include <QBoxLayout>
#include <QToolButton>

namespace sicom {
namespace {

std::optional<Row> Pesquisa(QWidget* pai, TDM& dm, const QString& titulo, const char* consulta,
                            std::vector<TableColumn> colunas = {}) {
    return TFrmPesquisaTodos::Escolhe(pai, dm, titulo, LoadTable(dm.Conexao().Query(consulta)), std::move(colunas));
}

} // namespace

std::optional<Row> PesquisaEntidade(QWidget* pai, TDM& dm) {
    return Pesquisa(pai, dm, "   PESQUISA ENTIDADES ",
                    R"(SELECT EMPRESA AS ENTIDADE, NOME AS "Descrição" FROM TABEMPRESA ORDER BY NOME ASC)",
                    {{"ENTIDADE", "Entidade"}, {"Descrição", "Descrição"}});
}

std::optional<Row> PesquisaUnidadeExecutora(QWidget* pai, TDM& dm) {
    return Pesquisa(pai, dm, "   PESQUISA UNIDADE EXECUTORA ",
                    R"(SELECT PODER AS "Poder", ORGAO AS "Orgão", UNIDADE AS "Unidade", NOME AS "Descrição"
                       FROM TABUNIDADE WHERE PODER <> '99' ORDER BY NOME ASC)");
}

std::optional<Row> PesquisaDivida(QWidget* pai, TDM& dm) {
    return Pesquisa(pai, dm, "   PESQUISA DÍVIDA ",
                    R"(SELECT CODDIC AS "Cód.Dívida", DESCRICAO AS "Descrição" FROM TCMGO_DIC ORDER BY CODDIC DESC)");
}

QWidget* ComPesquisa(const std::vector<QWidget*>& caixas, QToolButton* botao) {
    auto* juntos = new QWidget;
    auto* linha = new QHBoxLayout(juntos);
    linha->setContentsMargins({});
    linha->setSpacing(4);
    for (QWidget* caixa : caixas)
        linha->addWidget(caixa);
    linha->addWidget(botao);
    linha->addStretch();
    // The caption names the first box, which is where the focus goes when the caption is chosen.
    juntos->setFocusProxy(caixas.front());
    return juntos;
}

std::vector<ui::Choice> MesesArmazenados() {
    std::vector<ui::Choice> meses = MesesDeReferencia();
    for (ui::Choice& mes : meses)
        mes.value = mes.text.left(2);
    return meses;
}

std::vector<ui::Choice> PeloCodigo(const QStringList& textos) {
    std::vector<ui::Choice> escolhas;
    for (const QString& texto : textos)
        escolhas.push_back({texto.left(2), texto});
    return escolhas;
}

} // namespace sicom
