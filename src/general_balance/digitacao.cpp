#include "general_balance/digitacao.h"

#include "platform/base/error.h"

namespace general_balance {

ConjuntosDeDigitacao::ConjuntosDeDigitacao(const ChavesDoBalanco& chaves) : chaves_(chaves) {
    for (auto& conjunto : conjuntos_)
        conjunto = std::make_unique<TableModel>();
}

TableModel& ConjuntosDeDigitacao::Conjunto(int numero) {
    if (numero < 1 || numero > kConjuntos)
        throw Error(QString("Conjunto de digitação %1 inexistente.").arg(numero));
    return *conjuntos_[static_cast<size_t>(numero - 1)];
}

void ConjuntosDeDigitacao::Abre(int numero, Table linhas) {
    Conjunto(numero).Reset(std::move(linhas));
}

// Emptied, a set also forgets the columns chosen for the annex that it held: the next annex has fields of its own.
void ConjuntosDeDigitacao::AtualizaCDS() {
    for (int numero = 1; numero <= kConjuntos; ++numero) {
        Abre(numero, Table());
        Conjunto(numero).SetColumns({});
    }
}

std::optional<int> ConjuntosDeDigitacao::NovaLinha(int numero, const NamedValues& valores) {
    TableModel& conjunto = Conjunto(numero);
    if (estounaRotina_)
        return std::nullopt;
    NamedValues linha = valores;
    const bool comEntidade = std::ranges::any_of(
        linha, [](const NamedValue& valor) { return valor.field.compare("ENTIDADE", Qt::CaseInsensitive) == 0; });
    if (!comEntidade && conjunto.Rows().Fields().Find("ENTIDADE"))
        linha.push_back({"ENTIDADE", chaves_.Entidade()});
    return conjunto.Append(linha);
}

} // namespace general_balance
