#include "statements/budget_balance/linha_orcamento.h"

namespace statements {

Quadro QuadroOrcamento(const QStringList& colunas) {
    using enum FieldType;
    std::vector<Field> campos{{"ORDEM", Integer}, {"GRUPO", Integer}, {"CODIGO", Text, 25}, {"NOME", Text, 80}};
    for (const QString& coluna : colunas)
        campos.push_back({coluna, Money});
    campos.push_back({"FILTRO", Text, 1024});
    return Quadro(std::move(campos));
}

void Anula(Quadro& quadro, int ordem, const QStringList& colunas) {
    for (const QString& coluna : colunas)
        quadro.Linha(ordem).Set(coluna, {});
}

} // namespace statements
