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

Currency Soma(LinhasDoAnexo& linhas, std::initializer_list<int> codigos) {
    Currency total;
    for (const int codigo : codigos)
        total += Valor(linhas, codigo);
    return total;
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

} // namespace fiscal_reports::rreo8
