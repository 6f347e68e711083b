// What a business area is given to add itself to one year of the demo books.
#pragma once

#include "demo/events.h"
#include "demo/random.h"
#include "demo/suite_folder.h"

#include <functional>
#include <map>

namespace demo {

enum class Size { Small, City, Capital };

// What is to happen in the year. Things happen in order of date and, within a day, in the order they were planned.
class Agenda {
public:
    explicit Agenda(int ano) : ano_(ano) {}

    // An action may plan further ones. What falls after the year's end never happens.
    void On(QDate day, std::function<void()> action);
    void RunUntil(QDate last);

private:
    int ano_;
    std::multimap<QDate, std::function<void()>> actions_;
};

// It lasts until the year is closed, so an action may keep a reference to it.
struct Year {
    Books& books;
    Agenda& agenda;
    Random random; // The area's own: what one area draws does not change another.
    Size size;
    const SuiteFolder& folder;
    db::Connection& pcasp;
    const Posicao* closedYear; // How the year before ended; null in the first year.

    bool IsOpenYear() const { return books.Ano() == kOpenYear; }
    // The one for the size: year.BySize(2, 40, 400).
    int BySize(int small, int city, int capital) const;
    // How many times the small municipality's budget this one's is.
    int Scale() const { return BySize(1, 5, 25); }
    // Plans `action` for a day of the year and gives it that day.
    void On(int mes, int dia, std::function<void(QDate)> action);
    // A weekday of the month, never 1 January.
    QDate WorkingDay(int mes);
    // The CODIF of one of the suppliers, at random.
    int Company();
    int Person();
};

} // namespace demo
