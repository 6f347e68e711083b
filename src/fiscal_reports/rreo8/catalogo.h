// The layouts of RREO annex 8 (education): for the exercises 2019 and 2020 the national layout "S", which PI also
// uses, and GO's own; for 2021 the national layout of the new FUNDEB. Lines, groups in computing order, sums and the
// operations that evaluate them.
#pragma once

#include "fiscal_reports/model/linhas.h"
#include "fiscal_reports/readers/livros.h"

#include <functional>
#include <span>

namespace fiscal_reports::rreo8 {

// A test on a fact of the books, tried as SQL tries its WHERE: a null fails every comparison.
template <typename Fato>
class Condicao {
public:
    Condicao() = default;
    explicit Condicao(std::function<bool(const Fato&)> teste) : teste_(std::move(teste)) {}

    bool operator()(const Fato& fato) const { return teste_ && teste_(fato); }
    explicit operator bool() const { return static_cast<bool>(teste_); }

    friend Condicao operator&&(Condicao a, Condicao b) {
        return Condicao([a = std::move(a), b = std::move(b)](const Fato& fato) { return a(fato) && b(fato); });
    }
    friend Condicao operator||(Condicao a, Condicao b) {
        return Condicao([a = std::move(a), b = std::move(b)](const Fato& fato) { return a(fato) || b(fato); });
    }

private:
    std::function<bool(const Fato&)> teste_;
};

using CondicaoDeReceita = Condicao<FichaDeReceita>;
using CondicaoDeDespesa = Condicao<FichaDeDespesa>;

// The revenue code (CODRE) fits the patterns and none of the exceptions.
CondicaoDeReceita Codre(std::initializer_list<const char*> padroes, std::initializer_list<const char*> excecoes = {});
// The revenue sheet's source of funds.
CondicaoDeReceita FonteDaReceita(std::initializer_list<const char*> padroes);

// The expense sheet's programme (CFPRO), source, TIPO_ZUVA, TIPO_MSC and fund code.
CondicaoDeDespesa Programa(std::initializer_list<const char*> padroes,
                           std::initializer_list<const char*> excecoes = {});
CondicaoDeDespesa Fonte(std::initializer_list<const char*> padroes);
CondicaoDeDespesa Zuva(std::initializer_list<const char*> valores);
CondicaoDeDespesa Msc(const char* valor);
// COALESCE(TIPO_MSC, 'N') = valor.
CondicaoDeDespesa MscOuN(const char* valor);
// COALESCE(TIPO_MSC, 'N') <> valor.
CondicaoDeDespesa MscOuNDiferenteDe(const char* valor);
CondicaoDeDespesa Fundo(std::initializer_list<const char*> padroes);
// The sheet's expense classification (DESDIS.CATEC).
CondicaoDeDespesa Catec(const QStringList& padroes, const QStringList& excecoes = {});

// The named fragments of the expense conditions.
extern const CondicaoDeDespesa P_INF;    // early-childhood programmes
extern const CondicaoDeDespesa P_FUND;   // primary-school programmes
extern const CondicaoDeDespesa S_60;     // the FUNDEB 60 % sources
extern const CondicaoDeDespesa S_40;     // the FUNDEB 40 % sources
extern const CondicaoDeDespesa S_FUNDEB; // every FUNDEB source
extern const CondicaoDeDespesa S_IMP;    // the education share of the taxes, source 111 or 001 marked 'ED'
// And those of 2021, whose FUNDEB has the Union's complements VAAF and VAAT.
extern const CondicaoDeDespesa S_60_21;  // the FUNDEB 70 % sources
extern const CondicaoDeDespesa S_40_21;  // the FUNDEB sources of the other expenses
extern const CondicaoDeDespesa P_TODOS;  // the programmes of the FUNDEB's expense
extern const CondicaoDeDespesa S_OUTROS; // the additional resources of education
extern const CondicaoDeDespesa P_EDUC;   // every education programme, of the exercise's sources
extern const QStringList INATIVOS;       // the expense classifications of inactive staff

// Which deductions a revenue line counts with the revenue that they reduce: the other deductions (9…, but not 95…,
// 97… and 999…), only the FUNDEB ones (95… and 97…), any deduction of the sheets, or none.
enum class Deducoes { Outras, Fundeb, Todas, Nenhuma };

// The annex's queries, by the kind that the court's layout gives each group (2019 and 2020, then 2021's number).
enum class Consulta {
    Receita = 1,          // forecast, updated forecast, collected
    Despesa = 2,          // appropriation, committed, liquidated, paid, unprocessed payables
    DeducaoFundeb = 3,    // an amount: FUNDEB payables without cash, or spent from last year's surplus
    ControleRecursos = 4, // an amount: last year's FUNDEB balance and what it paid up to 31 March
    Restos = 5,           // restos a pagar of the education sheets '3211' (2021: 3)
    Disponibilidade = 6,  // the FUNDEB and salário-educação columns of the cash control (2021: 4)
    Superavit = 7,        // 2021's 5: last year's FUNDEB balance that no restos a pagar takes
    SuperavitAplicado = 8 // 2021's 6: what last year's FUNDEB balance paid up to 31 March 2021 and after
};

// What an "SQL" line takes from the books.
struct Medida {
    // Revenue: the sheets that the line counts (`receita`), and the deductions, by their kind, of the sheets that
    // `deduzida` takes (which is `receita` where not given).
    CondicaoDeReceita receita;
    Deducoes deducoes = Deducoes::Outras;
    CondicaoDeReceita deduzida;
    // Expense: the sheets.
    CondicaoDeDespesa despesa;
    // Lines whose query its formula throws away: nothing is read.
    bool semConsulta = false;
    // -1 where the line shows its revenue negated (2021's share sent to the FUNDEB).
    int sinal = 1;
};

inline Medida Receita(CondicaoDeReceita receita) {
    return {.receita = std::move(receita)};
}
inline Medida Receita(CondicaoDeReceita receita, CondicaoDeReceita deduzida) {
    return {.receita = std::move(receita), .deduzida = std::move(deduzida)};
}
// The FUNDEB deductions of one transfer, and no revenue.
inline Medida DestinadaAoFundeb(const char* transferencia) {
    return {.deducoes = Deducoes::Fundeb, .deduzida = Codre({transferencia})};
}
// The deductions of any code of the sheets that `deduzida` takes, besides the sheets that `receita` takes.
inline Medida ComTodasAsDeducoes(CondicaoDeReceita receita, CondicaoDeReceita deduzida) {
    return {.receita = std::move(receita), .deducoes = Deducoes::Todas, .deduzida = std::move(deduzida)};
}
inline Medida Despesa(CondicaoDeDespesa despesa) {
    return {.despesa = std::move(despesa)};
}
inline Medida Nada() {
    return {.semConsulta = true};
}

using Catalogo8 = Catalogo<Medida>;

inline constexpr Filtro SQL = Filtro::Sql;
inline constexpr Filtro SOMA = Filtro::Soma;

// Whose lines an exercise, layout and state get: in 2019 and 2020 layout "S" the national ones whatever the state,
// another layout GO's own in GO and the national ones in PI; in 2021 layout "S" its own; anything else none.
enum class Variante { Nenhuma, Nacional, Goias, De2021 };
Variante VarianteDe(int ano, const QString& layout, const QString& uf);

// ANEXO_RREO_08, with its fourteen value columns.
const DefinicaoDoAnexo& DefinicaoDoAnexo8();

Catalogo8 LinhasDoAnexo8(int ano, Variante variante);
Catalogo8 LinhasNacionais(int ano);
Catalogo8 LinhasDeGoias(int ano);
Catalogo8 LinhasDe2021();

// The annex's own steps, which the module runs at their places in the group table.
struct PassosProprios {
    std::function<void(LinhasDoAnexo&)> deducoesEIndicadoresDoFundeb; // after "DEDUCAO_FUNDEB"
    std::function<void(LinhasDoAnexo&)> deducoesDoLimite;             // after "TIPICAS_MDE"
    // 2021
    std::function<void(LinhasDoAnexo&)> valorMinimo;          // after the sums of "RECEITA_IMPOSTOS"
    std::function<void(LinhasDoAnexo&)> indicadoresDoFundeb;  // after "INDICADOR_FUNDEB_25", before its sums
    std::function<void(LinhasDoAnexo&)> despesaDoLimite;      // after the sums of "RESTOS", before those of the limit
    std::function<void(LinhasDoAnexo&)> limiteConstitucional; // after the sums of the limit
};
std::vector<Grupo<Consulta>> GruposDoAnexo8(Variante variante, PassosProprios passos);
std::span<const Soma> SomasDoAnexo8(Variante variante);
// FAZ_SOMA, FAZ_SOMA_DESPESA and FAZ_SOMA_DISPONIBILIDADE by group. In 2021 line 55, the expense paid from last
// year's FUNDEB surplus, takes the surplus allowed (q) and not applied (r) that the caller types, in the report's
// unit.
std::vector<OperacaoDeSoma> OperacoesDoAnexo8(Variante variante, Currency superavitPermitido = {},
                                              Currency superavitNaoAplicado = {});

// The codes of the GO catalogue for the national lines that the amount queries answer (63 and beyond move on).
int CodigoNacional(Variante variante, int codigo);

} // namespace fiscal_reports::rreo8
