// The court's unit types of the units that an entity works with, which both the chart and the journal file report.
#pragma once

#include <QStringList>

namespace sicom {

class Remessa;

// Asked for with Remessa::Compartilhado.
class TiposDeUnidade {
public:
    explicit TiposDeUnidade(Remessa& remessa);

    // In order of their codes.
    const QStringList& Todos() const { return tipos_; }
    // What every journal line carries: the last of them, or "00" when the entity uses no unit.
    QString DosLancamentos() const { return tipos_.isEmpty() ? "00" : tipos_.last(); }

private:
    QStringList tipos_;
};

} // namespace sicom
