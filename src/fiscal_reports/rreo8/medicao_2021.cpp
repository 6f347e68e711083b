#include "fiscal_reports/rreo8/medicao.h"

namespace fiscal_reports::rreo8 {
namespace {

class MedicaoDe2021 {
public:
    MedicaoDe2021(Livros& livros, Quantias& quantias, LinhasDoAnexo& linhas, int bimestre)
        : livros_(livros), quantias_(quantias), linhas_(linhas), sextoBimestre_(bimestre == 6) {}

    void operator()(Consulta consulta, const Linha<Medida>& linha, Row& calculada) {
        switch (consulta) {
        case Consulta::Receita: {
            if (linha.medida.semConsulta)
                return;
            const ValoresDeReceita valores = MedeReceita(livros_.LeReceitas(), linha.medida);
            Escreve(calculada, "DOT_ATUAL", valores.atualizado);
            Escreve(calculada, "ACUMULADA", valores.arrecadado);
            break;
        }
        case Consulta::Despesa: {
            const ValoresDeDespesa valores = MedeDespesa(livros_.LeDespesas(), linha.medida.despesa);
            // The FUNDEB's totals by source show no appropriation.
            if (qstrcmp(linha.grupo, "DESPESA_FUNDEB") != 0)
                Escreve(calculada, "DOT_ATUAL", valores.dotacaoAtualizada);
            Escreve(calculada, "DEMP_ACUMULADA", valores.empenhado);
            Escreve(calculada, "DLIQ_ACUMULADA", valores.liquidado);
            Escreve(calculada, "DPAG_ACUMULADA", valores.pago);
            if (sextoBimestre_)
                Escreve(calculada, "RP_NAO_PROCESSADO", valores.empenhado - valores.liquidado);
            break;
        }
        case Consulta::Restos: {
            // The opening balance (z) is what was inscribed, before the cancellations that the commitments hold, so
            // that (z) - (ab) - (ac) leaves the final balance (ad).
            const RestosDaLinha restos = quantias_.RestosDe2021(linha.codigo);
            Escreve(calculada, "DEMP_ACUMULADA", restos.empenhado + restos.cancelado);
            Escreve(calculada, "DLIQ_ACUMULADA", restos.liquidado);
            Escreve(calculada, "DOT_INICIAL", restos.pago);
            Escreve(calculada, "CANCELADO_EXER", restos.cancelado);
            Escreve(calculada, "SALDO_BIMESTRE", restos.empenhado - restos.pago);
            break;
        }
        case Consulta::Disponibilidade: {
            if (linha.medida.semConsulta)
                return;
            const ValoresDosFundos fundos = quantias_.DisponibilidadeDe2021(linha.codigo);
            Escreve(calculada, "FUNDEB", fundos.fundeb);
            Escreve(calculada, "SALARIO_EDUCACAO", fundos.salarioEducacao);
            break;
        }
        case Consulta::Superavit: {
            const SuperavitDoFundeb superavit = quantias_.Superavit(linha.codigo);
            Escreve(calculada, "ACUMULADA",
                    superavit.empenhado < superavit.saldo ? superavit.saldo - superavit.empenhado : Currency());
            break;
        }
        case Consulta::SuperavitAplicado: {
            const SuperavitAplicado aplicado = quantias_.Aplicado(linha.codigo);
            Escreve(calculada, "DPAG_ACUMULADA", aplicado.ateMarco);
            Escreve(calculada, "DOT_ATUAL", aplicado.aposMarco);
            break;
        }
        case Consulta::DeducaoFundeb:
        case Consulta::ControleRecursos: break;
        }
    }

private:
    void Escreve(Row& linha, const char* coluna, Currency valor) { linhas_.Escreve(linha, coluna, valor); }

    Livros& livros_;
    Quantias& quantias_;
    LinhasDoAnexo& linhas_;
    bool sextoBimestre_;
};

} // namespace

MedeLinha MedidorDe2021(Livros& livros, Quantias& quantias, LinhasDoAnexo& linhas, int bimestre) {
    return MedicaoDe2021(livros, quantias, linhas, bimestre);
}

} // namespace fiscal_reports::rreo8
