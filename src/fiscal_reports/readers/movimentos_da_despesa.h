// One year's commitments, liquidations and payments as their tables hold them, each read whole and once, so that the
// fiscal reports of a run join and sum in memory what their own queries would join and group on the server, where
// the joins of these large tables cost many times the bare reads.
#pragma once

#include "platform/values/currency.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace db {
class Connection;
}

namespace fiscal_reports {

// A text column's values, each distinct one kept once (the codes of a commitment repeat over thousands of rows): a
// row holds the value's number, and 0 is the null.
class TextosLidos {
public:
    TextosLidos() : textos_(1) {}

    int Guarda(std::optional<QString> texto);
    const std::optional<QString>& operator[](int numero) const { return textos_[static_cast<size_t>(numero)]; }

private:
    std::vector<std::optional<QString>> textos_;
    QHash<QString, int> numeros_;
};

// A row of DESPES; each text is a number of MovimentosDaDespesa::textos.
struct EmpenhoLido {
    int pkemp = 0;
    std::optional<int> pkempa;
    std::optional<int> ficha;
    int tpem = 0;
    int catecStn = 0;
    int catec = 0;
    int catecAnt = 0;
    int subdesdobro = 0;
    int anoRef = 0;
    int fonte = 0;   // FONTE_STN
    int tipoMsc = 0; // TIPO_MSC
    int cfproAnt = 0;
    int codloAnt = 0;
    int vingrupo = 0;
    int vincodigo = 0;
    QDate data;          // DATAE; invalid when null
    QDate apuracao;      // DT_APURACAO; invalid when null
    bool aberto = false; // VADEM - ANULA - SUBEMPENHADO > 0
    Currency valor;      // VADEM, 0 when null
};

// A liquidation (VIEWLIQ) or a payment (RATEIO_PAGAMENTO) of a commitment; a payment with its bank detail and order.
struct MovimentoLido {
    std::optional<int> pkemp;
    QDate data; // DATAE or DTLAN; invalid when null
    Currency valor;
    int conta = 0;
    std::optional<int> contad;
    std::optional<int> ordem; // ORDPG
};

class MovimentosDaDespesa {
public:
    static MovimentosDaDespesa Le(db::Connection& conexao);

    TextosLidos textos;
    std::vector<MovimentoLido> liquidacoes;
    std::vector<MovimentoLido> pagamentos;

    const std::optional<QString>& Texto(int numero) const { return textos[numero]; }
    // The commitments that SQL's join on PKEMP = `pkemp` finds: none for a null.
    std::span<const EmpenhoLido> Empenhos(std::optional<int> pkemp) const;
    // Every commitment, by PKEMP.
    const std::vector<EmpenhoLido>& Todos() const { return empenhos_; }
    // Whether ORDPAG holds the order.
    bool TemOrdem(std::optional<int> ordem) const { return ordem && std::ranges::binary_search(ordens_, *ordem); }

private:
    std::vector<EmpenhoLido> empenhos_;
    std::vector<int> ordens_; // sorted
};

// SQL's `dia <= fim`, which a null day fails.
inline bool Ate(QDate dia, QDate fim) {
    return dia.isValid() && dia <= fim;
}

} // namespace fiscal_reports
