#include "demo/year.h"

#include "demo/municipality/people.h"

namespace demo {

void Agenda::On(QDate day, std::function<void()> action) {
    Require(day > QDate(ano_, 1, 1), "O dia 1º de janeiro é só dos saldos de abertura.");
    actions_.emplace(day, std::move(action));
}

void Agenda::RunUntil(QDate last) {
    while (!actions_.empty() && actions_.begin()->first <= last)
        actions_.extract(actions_.begin()).mapped()();
}

int Year::BySize(int small, int city, int capital) const {
    return std::array{small, city, capital}[static_cast<std::size_t>(size)];
}

void Year::On(int mes, int dia, std::function<void(QDate)> action) {
    const QDate day = books.Dia(mes, dia);
    agenda.On(day, std::bind_front(std::move(action), day));
}

QDate Year::WorkingDay(int mes) {
    QDate day;
    do
        day = books.Dia(mes, random.Between(2, 28));
    while (day.dayOfWeek() > Qt::Friday);
    return day;
}

int Year::Company() {
    return kFornecedor + random.Between(0, CompanyCount(*this) - 1);
}

int Year::Person() {
    return kFornecedor + CompanyCount(*this) + random.Between(0, PersonCount(*this) - 1);
}

} // namespace demo
