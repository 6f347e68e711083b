#include "statements/catalogue/quadro.h"

#include "platform/values/scaled.h"

namespace statements {

Quadro::Quadro(std::vector<Field> campos) : linhas_(std::move(campos)) {
    for (const Field& campo : linhas_.Fields()) {
        if (campo.type == FieldType::Money)
            colunas_.push_back(campo.name);
    }
}

Row& Quadro::Inclui(const NamedValues& campos) {
    Row& linha = linhas_.Append();
    for (const QString& coluna : colunas_)
        linha.Set(coluna, Currency());
    linha.Set(campos);
    return linha;
}

Currency Quadro::Valor(int ordem, const QString& coluna) {
    return ValoresDe(ordem).at(static_cast<size_t>(colunas_.indexOf(coluna)));
}

void Quadro::Totaliza() {
    while (!formulas_.empty())
        SomaLinha(formulas_.begin()->first);
}

Formula::Valores Quadro::ValoresDe(int ordem) {
    SomaLinha(ordem);
    const int campoOrdem = linhas_.Fields().IndexOf("ORDEM");
    Formula::Valores valores(static_cast<size_t>(colunas_.size()));
    for (const Row& linha : linhas_) {
        if (linha[campoOrdem].Int() != ordem)
            continue;
        for (auto valor = valores.begin(); const QString& coluna : colunas_) {
            try {
                *valor++ += linha.Money(coluna);
            } catch (const NumericOverflow& estouro) {
                throw estouro.At(QString("Linha %1, coluna %2.").arg(ordem).arg(coluna));
            }
        }
    }
    return valores;
}

void Quadro::SomaLinha(int ordem) {
    const auto formula = formulas_.extract(ordem);
    if (formula.empty())
        return;
    const auto avalia = [&] {
        try {
            return formula.mapped().Avalia(static_cast<size_t>(colunas_.size()),
                                           [this](int termo) { return ValoresDe(termo); });
        } catch (const NumericOverflow& estouro) {
            throw estouro.At(QString("Total da linha %1.").arg(ordem));
        }
    };
    const Formula::Valores totais = avalia();
    Row& linha = Linha(ordem);
    for (auto total = totais.begin(); const QString& coluna : colunas_)
        linha.Set(coluna, *total++);
}

} // namespace statements
