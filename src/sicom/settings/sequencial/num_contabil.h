// Numbers a month's journal entries with the control numbers by which LNC identifies them (CONDIA_TCE.SEQ_SAGRES).
#pragma once

#include <QDate>
#include <QStringList>

#include <optional>

class Progress;
class TDM;

namespace sicom {

class TDmNumContabil {
public:
    explicit TDmNumContabil(TDM& dm) : dm_(dm) {}

    // The message that refuses a month whose journal is not posted, holds no line of the entity, or is already
    // locked.
    std::optional<QString> ValidaTravas(int ug, int mes) const;

    // Lines of one kind, day, event and key share a number, and the numbers go on from the previous month's highest.
    // Later months are not touched. All or nothing; raises when the entity lacks its court type.
    void AcertaSequenciaContabil(int ug, int mes, Progress& progresso);

    // Missing dates for an entity that has none or does not exist.
    QDate RetornaTravaContabil(int ug) const;
    QDate RetornaTravaDiario(int ug) const;

    // "0001-PREFEITURA" for each entity that was not merged into another, by name.
    QStringList RetornaEntidadesCombo() const;

private:
    TDM& dm_;
};

} // namespace sicom
