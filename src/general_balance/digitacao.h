// The sets that the screen's typing grids edit: nine general ones, whose fields each typed annex gives when it is
// opened, and annex 12's, over the table BGMS_XML12_ANEXO.
//
// Rows enter only through NovaLinha, and only while the screen or a module adds them on purpose (ForaDaRotina):
// a grid that would add one by itself is refused, silently.
#pragma once

#include "general_balance/chaves.h"
#include "platform/table/table_model.h"

#include <array>
#include <memory>

namespace db {
class Connection;
}

namespace general_balance {

// What a module's opening of its typing answers: [ok, message], the message shown when it could not open.
struct RespostaDaDigitacao {
    bool ok;
    QString mensagem;
};

class ConjuntosDeDigitacao {
public:
    static constexpr int kConjuntos = 9;

    explicit ConjuntosDeDigitacao(const ChavesDoBalanco& chaves);

    // 1 to 9.
    TableModel& Conjunto(int numero);
    // Gives a set an annex's fields and rows.
    void Abre(int numero, Table linhas);
    // Leaves all nine without fields or rows.
    void AtualizaCDS();

    // The new row's index, or nothing when rows may not enter now. A set with ENTIDADE gets the run's entity unless
    // `valores` give one.
    std::optional<int> NovaLinha(int numero, const NamedValues& valores = {});

    bool EstounaRotina() const { return estounaRotina_; }

    // While one lives, rows may enter; EstounaRotina comes back however the scope is left.
    class ForaDaRotina {
    public:
        explicit ForaDaRotina(ConjuntosDeDigitacao& conjuntos) : conjuntos_(conjuntos) {
            conjuntos_.estounaRotina_ = false;
        }
        ~ForaDaRotina() { conjuntos_.estounaRotina_ = true; }
        ForaDaRotina(const ForaDaRotina&) = delete;
        ForaDaRotina& operator=(const ForaDaRotina&) = delete;

    private:
        ConjuntosDeDigitacao& conjuntos_;
    };

private:
    const ChavesDoBalanco& chaves_;
    std::array<std::unique_ptr<TableModel>, kConjuntos> conjuntos_;
    bool estounaRotina_ = true;
};

} // namespace general_balance
