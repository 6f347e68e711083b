// An annex as the court's XML carries it: groups of lines, each with its values as text.
#pragma once

#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

namespace op_fr {

// What a group's value elements are called. The court's layout uses both names.
enum class ElementoDeValor { ColunaDado, Coluna };

struct LinhaNumerada {
    int numero;
    QString descricao;
};

struct LinhaFuncional {
    QString funcao;
    QString subfuncao;
    QString detalhe;
};

struct Linha {
    std::variant<LinhaNumerada, LinhaFuncional> identificacao;
    QStringList valores;
};

struct Grupo {
    ElementoDeValor elemento;
    std::vector<Linha> linhas;
};

struct CabecalhoDoAnexo {
    int numero;
    QString descricao;
    int tipo;
    std::optional<QString> informacaoAdicional = {};
    std::optional<QString> notaExplicativa = {};
};

// Lines go to the group that was opened last.
class Anexo {
public:
    explicit Anexo(CabecalhoDoAnexo cabecalho) : cabecalho_(std::move(cabecalho)) {}

    CabecalhoDoAnexo& Cabecalho() { return cabecalho_; }
    const CabecalhoDoAnexo& Cabecalho() const { return cabecalho_; }
    const std::vector<Grupo>& Grupos() const { return grupos_; }

    void NovoGrupo(ElementoDeValor elemento = ElementoDeValor::ColunaDado) { grupos_.push_back({elemento, {}}); }

    // Numbered by a counter that runs on through all the groups: the court's validator refers to lines by it.
    void CriaLinha(const QString& descricao, const QStringList& valores) { CriaLinha(++contador_, descricao, valores); }
    void CriaLinha(int numero, const QString& descricao, const QStringList& valores) {
        grupos_.back().linhas.push_back({LinhaNumerada{numero, descricao}, valores});
    }
    void CriaLinhaFuncional(const LinhaFuncional& identificacao, const QStringList& valores) {
        grupos_.back().linhas.push_back({identificacao, valores});
    }

private:
    CabecalhoDoAnexo cabecalho_;
    std::vector<Grupo> grupos_;
    int contador_ = 0;
};

} // namespace op_fr
