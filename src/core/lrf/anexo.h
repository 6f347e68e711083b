// An annex as the court's "lrf" XML carries it: a header, groups of lines, and an explanatory note. Both deliveries
// that travel in that document, the budget program and the general balance, fill this model; each has its own writer.
#pragma once

#include <QStringList>

#include <optional>
#include <vector>

namespace lrf {

// The elements that a line may hold, besides its number.
enum class Tag { Descricao, Coluna, ColunaDado, Funcao, Subfuncao, Detalhe };

const char* NomeDaTag(Tag tag);

struct Celula {
    Tag tag;
    QString texto; // As it goes out, amounts already formatted; the writers escape it.
};

struct Linha {
    std::optional<int> numero; // The functional lines of the budget program have none.
    std::vector<Celula> celulas;
    // A typed line's number as the user typed it, blank included; it stands in for `numero`.
    std::optional<QString> numeroDigitado = {};
};

struct Grupo {
    int numero;
    QString descricao;
    std::vector<Linha> linhas;
};

struct CabecalhoDoAnexo {
    int numero;
    QString descricao;
    int tipo;
    // Absent, empty or with a text; each is written as it stands.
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
    bool Vazio() const { return grupos_.empty(); }

    // A group numbered on from the last one, "Grupo N", whose values are `tag` elements.
    void NovoGrupo(Tag tag = Tag::ColunaDado);
    // A group as the caller numbers and names it.
    void NovoGrupo(int numero, const QString& descricao, Tag tag = Tag::ColunaDado);

    // Numbered by a counter that runs on through all the groups: the court's validator refers to lines by it.
    // A blank description is left out.
    void CriaLinha(const QString& descricao, const QStringList& valores) { CriaLinha(++contador_, descricao, valores); }
    void CriaLinha(int numero, const QString& descricao, const QStringList& valores);
    void CriaLinhaFuncional(const QString& funcao, const QString& subfuncao, const QString& detalhe,
                            const QStringList& valores);
    // A line whose cells are all given.
    void CriaLinha(int numero, std::vector<Celula> celulas);
    // The same without a number, its texts as given.
    void CriaLinha(std::vector<Celula> celulas);
    // The same for a typed line whose number goes out as typed: "01", "3A" or blank.
    void CriaLinha(const QString& numeroDigitado, std::vector<Celula> celulas);

private:
    void Acrescenta(Linha linha) { grupos_.back().linhas.push_back(std::move(linha)); }
    void AcrescentaValores(Linha& linha, const QStringList& valores) const;

    CabecalhoDoAnexo cabecalho_;
    std::vector<Grupo> grupos_;
    Tag tagDosValores_ = Tag::ColunaDado;
    int contador_ = 0;
};

} // namespace lrf
