#include "core/util/cpf_cnpj.h"

#include "core/util/text.h"

namespace {

// Modulus 11 over the digits before `posicao`, with weights that climb from 2 leftwards and start
// again after `maiorPeso`.
bool DigitoConfere(QStringView digitos, int posicao, int maiorPeso) {
    int soma = 0;
    int peso = 2;
    for (int i = posicao - 1; i >= 0; --i) {
        soma += digitos[i].digitValue() * peso;
        peso = peso == maiorPeso ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return digitos[posicao].digitValue() == (resto < 2 ? 0 : 11 - resto);
}

} // namespace

bool ValidaCPF(QStringView cpf) {
    const QString digitos = SoNumeros(cpf);
    if (digitos.size() != 11 || digitos.first(9).count(digitos.front()) == 9)
        return false;
    return DigitoConfere(digitos, 9, 11) && DigitoConfere(digitos, 10, 11);
}

bool ValidaCNPJ(QStringView cnpj) {
    if (cnpj.size() != 14 || SoNumeros(cnpj) != cnpj || cnpj.count(u'0') == 14)
        return false;
    return DigitoConfere(cnpj, 12, 9) && DigitoConfere(cnpj, 13, 9);
}

QString FormataCpfCnpj(const QString& documento) {
    const QString digitos = documento.trimmed();
    if (!std::ranges::all_of(digitos, [](QChar c) { return c.isDigit(); }))
        return documento;
    if (digitos.size() == 11)
        return QString("%1.%2.%3-%4").arg(digitos.mid(0, 3), digitos.mid(3, 3), digitos.mid(6, 3), digitos.mid(9, 2));
    if (digitos.size() == 14)
        return QString("%1.%2.%3/%4-%5")
            .arg(digitos.mid(0, 2), digitos.mid(2, 3), digitos.mid(5, 3), digitos.mid(8, 4), digitos.mid(12, 2));
    return documento;
}
