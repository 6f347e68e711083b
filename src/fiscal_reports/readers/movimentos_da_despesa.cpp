#include "fiscal_reports/readers/movimentos_da_despesa.h"

#include "platform/db/connection.h"

#include <algorithm>

namespace fiscal_reports {
namespace {

constexpr auto kEmpenhos = R"(
    SELECT PKEMP, PKEMPA, FICHA, TPEM, CATEC_STN, CATEC, CATEC_ANT, SUBDESDOBRO, ANO_REF, FONTE_STN, TIPO_MSC,
           CFPRO_ANT, CODLO_ANT, VINGRUPO, VINCODIGO, DATAE, DT_APURACAO, VADEM, ANULA, SUBEMPENHADO
    FROM DESPES)";
constexpr auto kLiquidacoes = "SELECT PKEMP, DATAE, VADEM FROM VIEWLIQ";
constexpr auto kPagamentos = "SELECT PKEMP, DTLAN, VALOR, CONTA, CONTAD, ORDPG FROM RATEIO_PAGAMENTO";
constexpr auto kOrdens = "SELECT ORDPG FROM ORDPAG";

} // namespace

int TextosLidos::Guarda(std::optional<QString> texto) {
    if (!texto)
        return 0;
    if (const auto numero = numeros_.constFind(*texto); numero != numeros_.cend())
        return *numero;
    const int numero = static_cast<int>(textos_.size());
    numeros_.insert(*texto, numero);
    textos_.push_back(std::move(texto));
    return numero;
}

MovimentosDaDespesa MovimentosDaDespesa::Le(db::Connection& conexao) {
    MovimentosDaDespesa lidos;
    TextosLidos& textos = lidos.textos;
    const auto texto = [&](const db::Row& row, const char* coluna) { return textos.Guarda(row.OptionalText(coluna)); };
    lidos.empenhos_ = conexao.Load(kEmpenhos, [&](const db::Row& row) {
        const std::optional<Currency> valor = row.OptionalMoney("VADEM");
        const std::optional<Currency> anulado = row.OptionalMoney("ANULA");
        const std::optional<Currency> subempenhado = row.OptionalMoney("SUBEMPENHADO");
        return EmpenhoLido{
            .pkemp = row.Int("PKEMP"),
            .pkempa = row.OptionalInt("PKEMPA"),
            .ficha = row.OptionalInt("FICHA"),
            .tpem = texto(row, "TPEM"),
            .catecStn = texto(row, "CATEC_STN"),
            .catec = texto(row, "CATEC"),
            .catecAnt = texto(row, "CATEC_ANT"),
            .subdesdobro = texto(row, "SUBDESDOBRO"),
            .anoRef = texto(row, "ANO_REF"),
            .fonte = texto(row, "FONTE_STN"),
            .tipoMsc = texto(row, "TIPO_MSC"),
            .cfproAnt = texto(row, "CFPRO_ANT"),
            .codloAnt = texto(row, "CODLO_ANT"),
            .vingrupo = texto(row, "VINGRUPO"),
            .vincodigo = texto(row, "VINCODIGO"),
            .data = row.Date("DATAE"),
            .apuracao = row.Date("DT_APURACAO"),
            .aberto = valor && anulado && subempenhado && (*valor - *anulado - *subempenhado).IsPositive(),
            .valor = valor.value_or(Currency())};
    });
    std::ranges::stable_sort(lidos.empenhos_, {}, &EmpenhoLido::pkemp);
    // They stay for the run: no room is kept beyond the rows.
    lidos.empenhos_.shrink_to_fit();
    lidos.liquidacoes = conexao.Load(kLiquidacoes, [](const db::Row& row) {
        return MovimentoLido{.pkemp = row.OptionalInt("PKEMP"), .data = row.Date("DATAE"), .valor = row.Money("VADEM")};
    });
    lidos.liquidacoes.shrink_to_fit();
    lidos.pagamentos = conexao.Load(kPagamentos, [&](const db::Row& row) {
        return MovimentoLido{.pkemp = row.OptionalInt("PKEMP"),
                             .data = row.Date("DTLAN"),
                             .valor = row.Money("VALOR"),
                             .conta = texto(row, "CONTA"),
                             .contad = row.OptionalInt("CONTAD"),
                             .ordem = row.OptionalInt("ORDPG")};
    });
    lidos.pagamentos.shrink_to_fit();
    lidos.ordens_ = conexao.Load(kOrdens, [](const db::Row& row) { return row.Int("ORDPG"); });
    std::ranges::sort(lidos.ordens_);
    lidos.ordens_.shrink_to_fit();
    return lidos;
}

std::span<const EmpenhoLido> MovimentosDaDespesa::Empenhos(std::optional<int> pkemp) const {
    if (!pkemp)
        return {};
    const auto [inicio, fim] = std::ranges::equal_range(empenhos_, *pkemp, {}, &EmpenhoLido::pkemp);
    return {inicio, fim};
}

} // namespace fiscal_reports
