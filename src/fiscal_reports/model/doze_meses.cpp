#include "fiscal_reports/model/doze_meses.h"

namespace fiscal_reports {

std::vector<ColunaDeValor> ColunasDosMeses(std::initializer_list<const char*> outras) {
    std::vector<ColunaDeValor> colunas;
    for (const char* mes : kMeses)
        colunas.push_back({mes});
    for (const char* outra : outras)
        colunas.push_back({outra});
    return colunas;
}

std::vector<const char*> SomadasComOsMeses(std::initializer_list<const char*> outras) {
    std::vector<const char*> colunas(std::begin(kMeses), std::end(kMeses));
    colunas.insert(colunas.end(), outras);
    return colunas;
}

int LegendaDoMes(int coluna, int mes, int ano) {
    int mesDaColuna = mes - (12 - coluna);
    if (mesDaColuna < 1) {
        mesDaColuna += 12;
        --ano;
    }
    return mesDaColuna * 10'000 + ano;
}

QString LegendaImpressa(Currency legenda) {
    static const char* const kAbreviaturas[] = {"JAN/", "FEV/", "MAR/", "ABR/", "MAI/", "JUN/",
                                                "JUL/", "AGO/", "SET/", "OUT/", "NOV/", "DEZ/"};
    const QString digitos = QString("%1").arg(legenda.ToScaled(0), 6, 10, QChar(u'0'));
    const int mes = digitos.left(2).toInt();
    if (mes < 1 || mes > 12)
        return digitos;
    return kAbreviaturas[mes - 1] + digitos.right(4);
}

} // namespace fiscal_reports
