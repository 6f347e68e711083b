#include "fiscal_reports/rreo8/anexo8.h"

#include "core/dm.h"
#include "fiscal_reports/model/ciclo.h"
#include "fiscal_reports/model/gravacao.h"
#include "fiscal_reports/rreo8/medicao.h"
#include "fiscal_reports/rreo8/percentual.h"
#include "fiscal_reports/rreo8/proprias.h"
#include "platform/base/progress.h"
#include "platform/db/connection.h"

namespace fiscal_reports::rreo8 {

// Fills the "SQL" lines, each by its group's query.
class TDM_RREO_ANEXO8::Medidor {
public:
    Medidor(Livros& livros, Quantias& quantias, LinhasDoAnexo& linhas, Variante variante, bool comNaoProcessados)
        : livros_(livros),
          quantias_(quantias),
          linhas_(linhas),
          variante_(variante),
          comNaoProcessados_(comNaoProcessados) {}

    void operator()(Consulta consulta, const Linha<Medida>& linha, Row& calculada) {
        const int codigo = CodigoNacional(variante_, linha.codigo);
        switch (consulta) {
        case Consulta::Receita: MedeReceita(linha, calculada); break;
        case Consulta::Despesa: MedeDespesa(linha, calculada); break;
        case Consulta::DeducaoFundeb:
            Escreve(calculada, "VALOR",
                    variante_ == Variante::Goias ? quantias_.DeducaoDoFundebDeGoias(linha.codigo)
                                                 : quantias_.DeducaoDoFundeb(codigo));
            break;
        case Consulta::ControleRecursos: Escreve(calculada, "VALOR", quantias_.ControleDosRecursos(codigo)); break;
        case Consulta::Restos: {
            const ValoresDeRestos restos = quantias_.Restos(codigo);
            Escreve(calculada, "SALDO_BIMESTRE", restos.saldo);
            Escreve(calculada, "CANCELADO_EXER", restos.cancelado);
            break;
        }
        case Consulta::Disponibilidade: {
            const ValoresDosFundos fundos = quantias_.Disponibilidade(codigo);
            Escreve(calculada, "FUNDEB", fundos.fundeb);
            Escreve(calculada, "SALARIO_EDUCACAO", fundos.salarioEducacao);
            break;
        }
        case Consulta::Superavit:
        case Consulta::SuperavitAplicado: break; // queries of 2021 only
        }
    }

private:
    void Escreve(Row& linha, const char* coluna, Currency valor) { linhas_.Escreve(linha, coluna, valor); }

    void MedeReceita(const Linha<Medida>& linha, Row& calculada) {
        if (linha.medida.semConsulta)
            return;
        const ValoresDeReceita valores = rreo8::MedeReceita(livros_.LeReceitas(), linha.medida);
        if (qstrcmp(linha.grupo, "RECEITA_FUNDEB") == 0) {
            // What the municipality sends to the FUNDEB is shown positive; only its receipts keep their sign.
            const int sinal = linha.codigo >= 46 && linha.codigo <= 48 ? 1 : -1;
            Escreve(calculada, "DOT_INICIAL", valores.previsto);
            Escreve(calculada, "DOT_ATUAL", valores.atualizado);
            Escreve(calculada, "ACUMULADA", valores.arrecadado);
            for (const char* coluna : {"DOT_INICIAL", "DOT_ATUAL", "ACUMULADA"})
                calculada.Set(coluna, calculada.Money(coluna) * sinal);
            if (calculada.Money("DOT_ATUAL").IsPositive())
                calculada.Set("PERC1", Percentual(calculada.Money("ACUMULADA"), calculada.Money("DOT_ATUAL")));
            return;
        }
        Escreve(calculada, "DOT_INICIAL", valores.previsto);
        Escreve(calculada, "DOT_ATUAL", valores.atualizado);
        Escreve(calculada, "ACUMULADA", valores.arrecadado);
        if (valores.atualizado.IsPositive())
            calculada.Set("PERC1", Percentual(valores.arrecadado, valores.atualizado));
    }

    void MedeDespesa(const Linha<Medida>& linha, Row& calculada) {
        const ValoresDeDespesa valores = rreo8::MedeDespesa(livros_.LeDespesas(), linha.medida.despesa);
        Escreve(calculada, "DOT_INICIAL", valores.dotacaoInicial);
        Escreve(calculada, "DOT_ATUAL", valores.dotacaoAtualizada);
        Escreve(calculada, "DEMP_ACUMULADA", valores.empenhado);
        Escreve(calculada, "DLIQ_ACUMULADA", valores.liquidado);
        Escreve(calculada, "DPAG_ACUMULADA", valores.pago);
        if (valores.dotacaoAtualizada.IsPositive()) {
            calculada.Set("PERC1", Percentual(valores.empenhado, valores.dotacaoAtualizada));
            calculada.Set("PERC2", Percentual(valores.liquidado, valores.dotacaoAtualizada));
        }
        if (comNaoProcessados_)
            Escreve(calculada, "RP_NAO_PROCESSADO", valores.empenhado - valores.liquidado);
    }

    Livros& livros_;
    Quantias& quantias_;
    LinhasDoAnexo& linhas_;
    Variante variante_;
    bool comNaoProcessados_;
};

TDM_RREO_ANEXO8::TDM_RREO_ANEXO8(TDM& dm, db::Connection& conexao, OpcoesDoAnexo8 opcoes, Progress& progress)
    : dm_(dm), conexao_(conexao), opcoes_(std::move(opcoes)), progress_(progress), parametros_(conexao) {
    ConfereBimestreEDivisor(opcoes_.bimestre, opcoes_.divisor);
    const Cliente cliente = LeCliente(conexao_);
    ano_ = cliente.ano;
    uf_ = cliente.uf.trimmed();
    nomeCliente_ = cliente.nome;
}

TDM_RREO_ANEXO8::~TDM_RREO_ANEXO8() = default;

bool TDM_RREO_ANEXO8::CALCULA_ANEXO8(bool comImpressao, bool naoSalva) {
    try {
        const Variante variante = VarianteDe(ano_, opcoes_.layout, uf_);
        const bool goias = variante == Variante::Goias;
        // Up to the fifth bimester the limits count liquidated expense; at the sixth, and always in the layout "N"
        // of GO's court, committed expense and the unprocessed payables. Another state layout of GO builds GO's
        // lines but keeps the rule of the bimester.
        const bool comNaoProcessados = opcoes_.bimestre == 6 || (uf_ == u"GO" && opcoes_.layout == u"N");
        const Contexto contexto{.variante = variante,
                                .pi = opcoes_.layout != u"S" && uf_ == u"PI",
                                .gasto = comNaoProcessados ? "DEMP_ACUMULADA" : "DLIQ_ACUMULADA",
                                .linha31 = opcoes_.linha31};

        const QString bimestre = QString::number(opcoes_.bimestre);
        auto linhas = std::make_unique<LinhasDoAnexo>(DefinicaoDoAnexo8(), bimestre, opcoes_.layout, opcoes_.divisor);
        const Catalogo8 catalogo = LinhasDoAnexo8(ano_, variante);
        linhas->Inclui(catalogo);
        for (Row& linha : linhas->Tabela())
            linha.Set("NIVEL_4", Value());

        Estante propria;
        Livros& livros = (estante_ ? *estante_ : propria).Do(conexao_, opcoes_.fim);
        Leituras leituras(livros);
        Quantias quantias(livros, leituras, variante, ano_, opcoes_.bimestre);
        PassosProprios passos{
            .deducoesEIndicadoresDoFundeb =
                [&](LinhasDoAnexo& calculadas) { CalculaDeducoesEIndicadoresDoFundeb(calculadas, contexto); },
            .deducoesDoLimite =
                [&](LinhasDoAnexo& calculadas) {
                    if (goias)
                        CalculaDeducoesDoLimiteDeGoias(calculadas, contexto, quantias);
                    else
                        CalculaDeducoesDoLimite(calculadas, contexto, quantias);
                },
            .valorMinimo = CalculaValorMinimo2021,
            .indicadoresDoFundeb =
                [&](LinhasDoAnexo& calculadas) {
                    CalculaIndicadoresDoFundeb2021(calculadas, opcoes_.linha23Superavit, opcoes_.linha23Aplicado);
                },
            .despesaDoLimite =
                [&](LinhasDoAnexo& calculadas) { CalculaDespesaDoLimite2021(calculadas, opcoes_.bimestre); },
            .limiteConstitucional = CalculaLimiteConstitucional2021};
        const MedeLinha medidor = variante == Variante::De2021
                                      ? MedidorDe2021(livros, quantias, *linhas, opcoes_.bimestre)
                                      : MedeLinha(Medidor(livros, quantias, *linhas, variante, comNaoProcessados));
        progress_.Begin("RREO - Anexo 8");
        Calcula(*linhas, catalogo, GruposDoAnexo8(variante, std::move(passos)), SomasDoAnexo8(variante),
                OperacoesDoAnexo8(variante, opcoes_.linha23Superavit, opcoes_.linha23Aplicado), progress_, medidor);
        progress_.ThrowIfCancelled();
        if (!naoSalva) {
            const LinhasDoAnexo* conjuntos[] = {linhas.get()};
            GravaLinhas(conexao_, DefinicaoDoAnexo8(), bimestre, opcoes_.apaga, conjuntos,
                        db::Condition("LAYOUT_STN = :layout", {{"layout", opcoes_.layout}}));
        }
        linhas_ = std::move(linhas);
        if (comImpressao)
            IMPRIMIR();
        return true;
    } catch (const std::exception& erro) {
        dm_.TrataErroBD(erro);
        return false;
    }
}

} // namespace fiscal_reports::rreo8
