#include "fiscal_reports/rreo8/proprias.h"

#include "fiscal_reports/rreo8/percentual.h"

namespace fiscal_reports::rreo8 {
namespace {

// RETORNA_VALOR_LINHA: 0 when no line has the code.
Currency Valor(LinhasDoAnexo& linhas, int codigo, const char* coluna = "VALOR") {
    const Row* linha = linhas.Acha(codigo);
    return linha ? linha->Money(coluna) : Currency();
}

// Written only when the line exists.
void Escreve(LinhasDoAnexo& linhas, int codigo, Currency valor, const char* coluna = "VALOR") {
    if (Row* linha = linhas.Acha(codigo))
        LinhasDoAnexo::EscreveNaUnidade(*linha, coluna, valor);
}

void EscreveDosLivros(LinhasDoAnexo& linhas, int codigo, Currency emReais) {
    if (Row* linha = linhas.Acha(codigo))
        linhas.Escreve(*linha, "VALOR", emReais);
}

Currency Soma(LinhasDoAnexo& linhas, std::initializer_list<int> codigos, const char* coluna = "VALOR") {
    Currency total;
    for (const int codigo : codigos)
        total += Valor(linhas, codigo, coluna);
    return total;
}

// A share of a base, rounded to cents.
Currency Parcela(Currency base, int porCento) {
    return base.Share(Currency::FromInteger(porCento));
}

// Zero when the base is.
Currency PercentualOuZero(Currency parte, Currency base) {
    return base.IsZero() ? Currency() : Percentual(parte, base);
}

// An indicator of 2021: required (i), applied (j), considered after the deductions (k) and its share of the base (l).
void EscreveIndicador(LinhasDoAnexo& linhas, int codigo, Currency exigido, Currency aplicado, Currency considerado,
                      Currency base) {
    Escreve(linhas, codigo, exigido);
    Escreve(linhas, codigo, aplicado, "ACUMULADA");
    Escreve(linhas, codigo, considerado, "SALDO_BIMESTRE");
    Escreve(linhas, codigo, PercentualOuZero(considerado, base), "PERC1");
}

} // namespace

void CalculaDeducoesEIndicadoresDoFundeb(LinhasDoAnexo& linhas, const Contexto& contexto) {
    const bool goias = contexto.variante == Variante::Goias;
    Escreve(linhas, 57, Soma(linhas, {58, 59}));
    Escreve(linhas, 60, Soma(linhas, {61, 62}));
    if (goias) {
        Escreve(linhas, 63, Soma(linhas, {64, 65}));
        Escreve(linhas, 66, Soma(linhas, {57, 60, 63}));
    } else {
        Escreve(linhas, 63, Soma(linhas, {57, 60}));
    }
    // GO's indicators stand three codes on, after its own deductions.
    const int desvio = goias ? 3 : 0;
    const int total = goias ? 66 : 63;
    Escreve(linhas, 64 + desvio, Valor(linhas, 56, contexto.gasto) - Valor(linhas, total));
    const Currency recebido = Valor(linhas, 45, "ACUMULADA");
    if (recebido.IsPositive()) {
        Escreve(linhas, 65 + desvio,
                Percentual(Valor(linhas, 50, contexto.gasto) - (Valor(linhas, 61) + Valor(linhas, 58)), recebido));
        Escreve(linhas, 66 + desvio,
                Percentual(Valor(linhas, 53, contexto.gasto) - (Valor(linhas, 62) + Valor(linhas, 59)), recebido));
    }
    Escreve(linhas, 67 + desvio,
            Currency::FromInteger(100) - (Valor(linhas, 65 + desvio) + Valor(linhas, 66 + desvio)));
}

void CalculaDeducoesDoLimite(LinhasDoAnexo& linhas, const Contexto& contexto, Quantias& quantias) {
    Escreve(linhas, 85, Valor(linhas, 49, "ACUMULADA"));
    if (contexto.pi) {
        // What the FUNDEB spent beyond its own receipts, up to the Union's complement.
        const Currency alem = Valor(linhas, 64) - Valor(linhas, 46, "ACUMULADA") - Valor(linhas, 48, "ACUMULADA");
        const Currency complemento = Valor(linhas, 47, "ACUMULADA");
        Escreve(linhas, 86, !alem.IsNegative() && alem <= complemento ? alem : complemento);
    } else {
        EscreveDosLivros(linhas, 86, quantias.Complemento());
    }
    Escreve(linhas, 87, contexto.linha31);
    EscreveDosLivros(linhas, 88, quantias.SuperavitDeOutrosImpostos(!contexto.pi));
    // Only the sixth bimester has payables without cash; before it the line stays 0.
    EscreveDosLivros(linhas, 89, quantias.RestosSemDisponibilidade());
    EscreveDosLivros(linhas, 90, quantias.RestosCancelados());
    Escreve(linhas, 91, Soma(linhas, {85, 86, 87, 88, 89, 90}));
    Escreve(linhas, 92, Valor(linhas, 70, contexto.gasto) + Valor(linhas, 77, contexto.gasto) - Valor(linhas, 91));
    if (const Currency receita = Valor(linhas, 23, "ACUMULADA"); !receita.IsZero())
        Escreve(linhas, 93, Percentual(Valor(linhas, 92), receita));
}

void CalculaDeducoesDoLimiteDeGoias(LinhasDoAnexo& linhas, const Contexto& contexto, Quantias& quantias) {
    Escreve(linhas, 88, Valor(linhas, 49, "ACUMULADA"));
    EscreveDosLivros(linhas, 89, quantias.Complemento());
    EscreveDosLivros(linhas, 90, quantias.SuperavitDeGoias({"218%", "219%"}));
    EscreveDosLivros(linhas, 91, quantias.SuperavitDeGoias({"201%", "200%"}));
    EscreveDosLivros(linhas, 92, quantias.RestosSemDisponibilidadeDeGoias());
    EscreveDosLivros(linhas, 93, quantias.RestosCancelados());
    EscreveDosLivros(linhas, 94, quantias.ClassesExcluidasDeGoias());
    Escreve(linhas, 95, Soma(linhas, {88, 89, 90, 91, 92, 93, 94}));
    Escreve(linhas, 96, Valor(linhas, 73, contexto.gasto) + Valor(linhas, 80, contexto.gasto) - Valor(linhas, 95));
    if (const Currency receita = Valor(linhas, 23, "ACUMULADA"); !receita.IsZero())
        Escreve(linhas, 97, Percentual(Valor(linhas, 96), receita));
}

void CalculaValorMinimo2021(LinhasDoAnexo& linhas) {
    // A quarter of the 20 % sent to the FUNDEB is the 5 % of the same base.
    for (const char* coluna : {"DOT_ATUAL", "ACUMULADA"}) {
        const Currency impostos = Soma(linhas, {2, 3, 4, 5, 9, 14, 15}, coluna);
        Escreve(linhas, 18, (impostos + Valor(linhas, 17, coluna)).MulDiv(1, 4), coluna);
    }
}

void CalculaIndicadoresDoFundeb2021(LinhasDoAnexo& linhas, Currency superavitPermitido, Currency superavitNaoAplicado) {
    const Currency recebido = Valor(linhas, 19, "ACUMULADA");
    const Currency vaat = Valor(linhas, 26, "ACUMULADA");
    const auto empenhado = [&](int codigo) { return Valor(linhas, codigo, "DEMP_ACUMULADA"); };
    const auto semRestos = [&](int codigo) { return empenhado(codigo) - Valor(linhas, codigo, "RP_NAO_PROCESSADO"); };
    EscreveIndicador(linhas, 51, Parcela(recebido, 70), empenhado(45), semRestos(45), recebido);
    EscreveIndicador(linhas, 52, Parcela(vaat, 50), empenhado(49), semRestos(49), vaat);
    EscreveIndicador(linhas, 53, Parcela(vaat, 15), empenhado(50), semRestos(50), vaat);
    const Currency naoAplicado = recebido - Soma(linhas, {46, 47, 48}, "DEMP_ACUMULADA");
    EscreveIndicador(linhas, 54, Parcela(recebido, 10), naoAplicado,
                     Soma(linhas, {46, 47, 48}, "RP_NAO_PROCESSADO") + naoAplicado, recebido);
    for (const int codigo : {56, 57}) {
        Row* linha = linhas.Acha(codigo);
        if (!linha)
            continue;
        const Currency ateOQuadrimestre = linha->Money("DPAG_ACUMULADA");
        linha->Set("DEMP_ACUMULADA", Currency());
        linha->Set("DLIQ_ACUMULADA", Currency());
        linha->Set("DOT_INICIAL", ateOQuadrimestre <= superavitPermitido ? ateOQuadrimestre : superavitPermitido);
        linha->Set("SALDO_BIMESTRE", superavitNaoAplicado - ateOQuadrimestre - linha->Money("DOT_ATUAL"));
    }
}

void CalculaDespesaDoLimite2021(LinhasDoAnexo& linhas, int bimestre) {
    const char* gasto = bimestre == 6 ? "DEMP_ACUMULADA" : "DLIQ_ACUMULADA";
    Escreve(linhas, 63, Valor(linhas, 56, "DOT_INICIAL") + Valor(linhas, 46, gasto) + Valor(linhas, 62, gasto));
    Escreve(linhas, 64, Valor(linhas, 29, "ACUMULADA"));
    Escreve(linhas, 65, Valor(linhas, 46));
    Escreve(linhas, 66, Currency());
    Escreve(linhas, 67, Soma(linhas, {71, 72}, "CANCELADO_EXER"));
}

void CalculaLimiteConstitucional2021(LinhasDoAnexo& linhas) {
    const Currency receita = Valor(linhas, 16, "ACUMULADA");
    const Currency aplicado = Valor(linhas, 68);
    Escreve(linhas, 69, Parcela(receita, 25));
    Escreve(linhas, 69, aplicado, "ACUMULADA");
    Escreve(linhas, 69, PercentualOuZero(aplicado, receita), "PERC1");
}

} // namespace fiscal_reports::rreo8
