// The two sides of the annexes that set the budget's revenue against its expense: the lines of a side, and the
// estimates read by economic category and origin.
#pragma once

#include "op_fr/orcamento/receita_orcada.h"
#include "platform/table/table.h"

#include <optional>

class TDM;

namespace op_fr {

// A line of one side: its text, the amount of a line and that of a heading, in their two columns, and its block, the
// lines down to a blank one, which a layout may keep on one page.
class Lado {
public:
    void Titulo(const QString& nome, std::optional<Currency> valor = {}) { Acrescenta(nome, {}, valor, true); }
    void Linha(const QString& nome, Currency valor) { Acrescenta(nome, valor, {}, false); }
    void Vazia() { linhas_.AppendValues({QString(), Value(), Value(), false, bloco_++}); }
    Table Linhas() && { return std::move(linhas_); }

private:
    void Acrescenta(const QString& nome, std::optional<Currency> linha, std::optional<Currency> titulo, bool destaque) {
        linhas_.AppendValues(
            {nome, linha ? Value(*linha) : Value(), titulo ? Value(*titulo) : Value(), destaque, bloco_});
    }

    Table linhas_{{{"NOME"},
                   {"VALOR", FieldType::Money},
                   {"TITULO", FieldType::Money},
                   {"DESTAQUE", FieldType::Boolean},
                   {"BLOCO", FieldType::Integer}}};
    int bloco_ = 0;
};

// The budget's estimates as both annexes read them: by category, by origin and by the start of their codes.
struct Receitas {
    Receitas(TDM& dm, const ReceitaOrcada& receita);

    bool DeAnosAnteriores(const QString& codigo) const { return codigo.startsWith(kRecursosAnteriores); }

    // 1000.00.0.0.00
    bool Categoria(const QString& codigo) const {
        return regras2018 ? codigo.mid(1, 13) == "000.00.0.0.00" : codigo.mid(1, 12) == "000.00.00.00";
    }
    bool Origem(const QString& codigo) const;

    // The estimates of every code that starts with `inicio`, those of earlier years left out when `semAnteriores`.
    // Nothing when there is none. The estimates come in the order of their codes.
    std::optional<Currency> Soma(const QString& inicio, bool semAnteriores = true) const;

    const ReceitaOrcada& receita;
    QStringList finsDaOrigem;
    bool regras2018;
};

} // namespace op_fr
