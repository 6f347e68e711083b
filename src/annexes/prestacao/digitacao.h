// The sub-annexes that the books do not hold and the user types: each a row of one table (its typed table, its
// fields in their order, the fields it requires with their messages, its list), and one register over them.
#pragma once

#include "core/register.h"
#include "platform/table/table_model.h"

namespace annexes {

enum class Controle { Texto, Data, Valor, Mes, Entidade };

struct CampoDigitado {
    const char* campo;
    const char* legenda;
    Controle controle = Controle::Texto;
    int largura = 0; // characters shown of a text
};

struct FormularioDigitado {
    int item;          // of the accountability list
    const char* anexo; // "XXIV"
    const char* tabela;
    bool mensal;                                // kept by MES and ANO
    std::vector<CampoDigitado> campos;          // in tab order; editing starts on the first
    std::vector<CampoObrigatorio> obrigatorios; // checked in this order
    std::vector<TableColumn> grade;
    std::vector<const char*> ordem; // of the list, before the code
};

// Nothing for an item without a typed table of this kind.
const FormularioDigitado* FormularioDoItem(int item);

// The rows of a typed table. A new row goes with code 0, which the database numbers, but XXXI, whose table numbers
// nothing, takes the next code as it is written (db::InsertWithNextCode); a month-based row gets the exercise as its
// year and its month with two digits.
class CadastroDigitado : public Cadastro {
public:
    CadastroDigitado(TDM& dm, const FormularioDigitado& formulario);

    const FormularioDigitado& Formulario() const { return formulario_; }
    NamedValues Novo() const override;
    void Valida(const Row& linha) const override;

protected:
    Table Consulta() const override;

private:
    const FormularioDigitado& formulario_;
};

// Which extra-budget accounts (9000 to 9999) hold each group's retentions, for the automatic fill of VII or VIII:
// TCEMT_ANX_VII_CONFIG or TCEMT_ANX_VIII_CONFIG, a row to an account of a group of an entity in the exercise.
class CadastroDeConfiguracao : public Cadastro {
public:
    // `regimeProprio`: VII, else VIII.
    CadastroDeConfiguracao(TDM& dm, bool regimeProprio);

    NamedValues Novo() const override;
    void Valida(const Row& linha) const override;

protected:
    Table Consulta() const override;

private:
    QString tabela_;
};

// The groups of the configuration, "1-Educação" to "4-Demais Segurados".
QStringList TiposDeSegurados();

// The lines of the help window of the automatic fill of VII or VIII.
QStringList CriteriosDoPreenchimento(bool regimeProprio);

// "3" as the typed tables keep a month: "03". Blank stays blank.
QString MesComDoisDigitos(const QString& mes);

} // namespace annexes
