#include "core/util/months.h"

#include <QDate>

#include <array>

namespace {

constexpr std::array<QStringView, 12> kMeses = {u"Janeiro",  u"Fevereiro", u"Marco",    u"Abril",
                                                u"Maio",     u"Junho",     u"Julho",    u"Agosto",
                                                u"Setembro", u"Outubro",   u"Novembro", u"Dezembro"};

} // namespace

int UltimoDiaMes(int mes, int ano) {
    return mes >= 1 && mes <= 12 ? QDate(ano, mes, 1).daysInMonth() : 31;
}

QString NomeMes(int mes) {
    return mes >= 1 && mes <= 12 ? kMeses[mes - 1].toString() : QString();
}

int NumeroMes(QStringView nome) {
    for (int mes = 1; mes <= 12; ++mes) {
        if (nome.startsWith(kMeses[mes - 1].first(3), Qt::CaseInsensitive))
            return mes;
    }
    return 0;
}
