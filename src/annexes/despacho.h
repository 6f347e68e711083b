// The print dispatch of the annexes screen: one row for every item of its lists, saying how the item looks and what
// printing it does. Reports of other modules join it with a row each; docs/annexes.md shows how.
#pragma once

#include "annexes/contexto.h"

#include <functional>
#include <map>
#include <span>

class Progress;

namespace annexes {

// What a selection dialog hands on to its report, by the names of its fields ("EdContratoDe", ...).
using Selecao = std::map<QString, QString>;

// Shows the selection dialogs that some reports ask for before they print. The screen implements it; sicom-bench and
// the tests script it.
class Selecionador {
public:
    virtual ~Selecionador() = default;
    // Nothing when the user closed the dialog without confirming.
    virtual std::optional<Selecao> Seleciona(const QString& dialogo, const Contexto& contexto) = 0;
    // A form that prints from itself: each of its confirmations prints what it holds then, and it stays open until
    // the user closes it. A form with progress bars hands the print its Progress. Where no such form opens, one
    // selection prints once.
    using ImpressaoDoFormulario = std::function<void(const Selecao&, Progress&)>;
    virtual void SelecionaEImprime(const QString& formulario, const Contexto& contexto,
                                   const ImpressaoDoFormulario& imprime);
};

using Impressao = std::function<void(TDM& dm, const Contexto& contexto)>;
using ImpressaoDaSelecao = std::function<void(TDM& dm, const Contexto& contexto, const Selecao& selecao)>;
using ImpressaoComProgresso =
    std::function<void(TDM& dm, const Contexto& contexto, const Selecao& selecao, Progress& progresso)>;

// What printing an item does.
struct Acao {
    enum class Tipo {
        Pendente,          // its report is not part of this program yet: greyed, prints nothing
        Nada,              // prints nothing, on purpose
        Mensagem,          // says where the report is printed
        Relatorio,         // prints
        SelecaoERelatorio, // asks in a dialog, then prints
        Formulario,        // opens a form that prints as often as the user asks
    };

    static Acao Pendente() { return {Tipo::Pendente}; }
    static Acao Nada() { return {Tipo::Nada}; }
    static Acao Aviso(QString texto, QString titulo = "Atenção") {
        return {.tipo = Tipo::Mensagem, .mensagem = std::move(texto), .titulo = std::move(titulo)};
    }
    static Acao Imprime(Impressao impressao) { return {.tipo = Tipo::Relatorio, .impressao = std::move(impressao)}; }
    static Acao Seleciona(QString dialogo, ImpressaoDaSelecao impressao) {
        return {.tipo = Tipo::SelecaoERelatorio, .dialogo = std::move(dialogo), .daSelecao = std::move(impressao)};
    }
    static Acao Formulario(QString formulario, ImpressaoComProgresso impressao) {
        return {.tipo = Tipo::Formulario, .dialogo = std::move(formulario), .doFormulario = std::move(impressao)};
    }
    static Acao Formulario(QString formulario, ImpressaoDaSelecao impressao) {
        return Formulario(std::move(formulario),
                          [impressao = std::move(impressao)](TDM& dm, const Contexto& contexto, const Selecao& selecao,
                                                             Progress&) { impressao(dm, contexto, selecao); });
    }

    Tipo tipo = Tipo::Pendente;
    QString mensagem;
    QString titulo;
    Impressao impressao;
    QString dialogo;
    ImpressaoDaSelecao daSelecao;
    ImpressaoComProgresso doFormulario;
};

// Which of the screen's values a report takes, where they differ from the common context.
enum class Variante {
    Nenhuma,
    Tipo,                    // asks "ANALITICO" or "SINTETICO" first
    DataFinalComoAssinatura, // the end date's text stands in for the signature date
    Mensal,                  // a group prints all entities
    MensalDoGrupo,           // a group narrows the report to its members
};

struct LinhaDoDespacho {
    Aba aba;
    int indice;
    QString texto;
    bool desabilitado = false;     // greyed when the screen opens, but still printable
    bool sistemaDePessoal = false; // the text names the personnel system after it
    bool digitacao = false;        // has a data-entry form
    bool habilitaDataFinal = false;
    bool habilitaDatas = false; // enables both date edits
    Variante variante = Variante::Nenhuma;
    Acao acao;

    // The text as the list shows it.
    QString Texto() const;
    bool Disponivel() const { return acao.tipo != Acao::Tipo::Pendente; }
};

// Every row of every tab, in list order.
std::span<const LinhaDoDespacho> Despacho();
const LinhaDoDespacho* Linha(Aba aba, int indice);
std::vector<const LinhaDoDespacho*> LinhasDaAba(Aba aba);

// What the screen's hint line says of the item, empty for most.
QString Dica(const LinhaDoDespacho& linha);

// The whole print of the highlighted item: scope, month texts, signatures and their date, then the row's action. Runs
// without widgets; the screen calls it behind the waiting window, sicom-bench alike.
void Imprime(TDM& dm, const Escolhas& escolhas, Selecionador& selecionador);

// The row's own action for a context already made, with the row's variant applied.
void Executa(TDM& dm, const LinhaDoDespacho& linha, const Contexto& contexto, Selecionador& selecionador);

} // namespace annexes
