// The month's revenue entries on bank accounts, as both the revenue file and its annulments report them.
#pragma once

#include "sicom/writers/comum/conta_bancaria.h"

#include <map>
#include <tuple>

namespace sicom {

class Arquivo;
class Remessa;

// Where the court files a rubric: organ, unit, rubric. Values as the books hold them; null organ or unit codes
// match nothing.
struct ChaveDaRubrica {
    Value orgao;
    Value unidade;
    QString rubrica;

    // Organ 2, unit 2, rubric 12.
    Campo Campos() const;
    friend bool operator<(const ChaveDaRubrica& a, const ChaveDaRubrica& b) {
        return std::tie(a.orgao, a.unidade, a.rubrica) < std::tie(b.orgao, b.unidade, b.rubrica);
    }
};

// The amounts of one rubric in the month, by bank account and then by source of funds.
struct ReceitaDaRubrica {
    Currency valor;
    std::map<ContaBancaria, std::pair<Currency, std::map<QString, Currency>>> porConta;
};

// Asked for with Remessa::Compartilhado. A collection and the reversal of a deduction are revenue; a reversal and a
// deduction are annulments. Each counts with its amount as a positive number.
class ReceitasDoMes {
public:
    explicit ReceitasDoMes(Remessa& remessa);

    const std::map<ChaveDaRubrica, ReceitaDaRubrica>& Arrecadadas() const { return arrecadadas_; }
    const std::map<ChaveDaRubrica, ReceitaDaRubrica>& Anuladas() const { return anuladas_; }

private:
    std::map<ChaveDaRubrica, ReceitaDaRubrica> arrecadadas_;
    std::map<ChaveDaRubrica, ReceitaDaRubrica> anuladas_;
};

// The records 11 and 12 of a rubric, with the fillers of their file.
void EscreveContasDaRubrica(Arquivo& arquivo, const ChaveDaRubrica& chave, const ReceitaDaRubrica& receita,
                            int brancos11, int brancos12);

} // namespace sicom
