#include "fiscal_reports/rreo3/construtores.h"

namespace fiscal_reports::rreo3 {

Condicao C(Mascara codigo) {
    return {.codigo = std::move(codigo)};
}

Medida M(Mascara codigo) {
    return {.atual = C(std::move(codigo))};
}

Medida M(Mascara atual, Mascara anterior) {
    return {.atual = C(std::move(atual)), .anterior = C(std::move(anterior))};
}

Medida M(Condicao ambas) {
    return {.atual = std::move(ambas)};
}

Medida M(Condicao atual, Condicao anterior) {
    return {.atual = std::move(atual), .anterior = std::move(anterior)};
}

Condicao DoServidor(Mascara codigo) {
    return {.codigo = std::move(codigo), .previdencia = true};
}

Medida DeducaoDoFundeb() {
    return M(Condicao{.codigo = Mascara({"95%", "97%"}), .comDeducoes = false});
}

Linha<Medida> Sql(int codigo, Niveis niveis, const char* descricao, Medida medida, const char* impressao) {
    return {kGrupo, codigo, niveis, descricao, Filtro::Sql, std::move(medida), impressao};
}

Linha<Medida> Total(int codigo, Niveis niveis, const char* descricao, const char* impressao) {
    return {kGrupo, codigo, niveis, descricao, Filtro::Soma, {}, impressao};
}

Linha<Medida> LinhaDosMeses() {
    return {kGrupo, 0, {}, "MESES", Filtro::Soma, {}, "1"};
}

} // namespace fiscal_reports::rreo3
