#include "annexes/contexto.h"

#include "core/dm.h"
#include "core/util/months.h"
#include "core/util/text.h"

namespace annexes {
namespace {

constexpr std::array kMeses = {"01 - JANEIRO",  "02 - FEVEREIRO", "03 - MARÇO",    "04 - ABRIL",
                               "05 - MAIO",     "06 - JUNHO",     "07 - JULHO",    "08 - AGOSTO",
                               "09 - SETEMBRO", "10 - OUTUBRO",   "11 - NOVEMBRO", "12 - DEZEMBRO"};

// The suite's utility counts every fourth year as a leap year; the signature dates keep its rule.
int DiasDoMes(int mes, int ano) {
    if (mes == 2)
        return ano % 4 == 0 ? 29 : 28;
    return UltimoDiaMes(mes, ano);
}

QString DataPorExtenso(int dia, int mes, int ano) {
    return QString("%1 de %2 de %3").arg(dia).arg(NomeMes(mes)).arg(ano);
}

// The entity, the group or all. Nothing, after telling the user, when the choice is incomplete.
std::optional<Entidades> EntidadesEscolhidas(TDM& dm, const Escolhas& escolhas) {
    switch (escolhas.escopo) {
    case Escopo::Consolidado: return Entidades::Todas();
    case Escopo::Entidade:
        if (escolhas.empresa.isEmpty()) {
            dm.Mensagem("Empresa deve ser informada!", MessageKind::Warning, "Atenção");
            return {};
        }
        return Entidades::Uma(SoNumerosComZeros(escolhas.empresa, 4).toInt());
    case Escopo::Grupo: {
        if (escolhas.grupo.isEmpty()) {
            dm.Mensagem("Grupo deve ser informado!", MessageKind::Warning, "Atenção");
            return {};
        }
        const Entidades grupo = Entidades::Grupo(dm.Conexao(), SoNumeros(escolhas.grupo).toInt());
        if (grupo.Membros().empty()) {
            dm.Mensagem("Nenhuma Empresa foi Encontrada Nesse Grupo!", MessageKind::Information, "Atenção");
            return {};
        }
        return grupo;
    }
    }
    return {};
}

} // namespace

QStringList TextosDosMeses() {
    return {kMeses.begin(), kMeses.end()};
}

QStringList TextosDosBimestres() {
    QStringList bimestres;
    for (int bimestre = 1; bimestre <= 6; ++bimestre)
        bimestres << QString("%1º Bimestre").arg(bimestre);
    return bimestres;
}

int MesDoBimestre(int bimestre) {
    return bimestre >= 1 && bimestre <= 5 ? 2 * bimestre : 12;
}

QString DataDeAssinaturaDoMes(int mes, int exercicio) {
    return QString("%1 de %2 de %3").arg(StrZero(DiasDoMes(mes, exercicio), 2), NomeMes(mes)).arg(exercicio);
}

std::optional<Contexto> PreparaContexto(TDM& dm, const Escolhas& escolhas) {
    std::optional<Entidades> entidades = EntidadesEscolhidas(dm, escolhas);
    if (!entidades)
        return {};

    Contexto contexto;
    contexto.entidades = std::move(*entidades);
    const int exercicio = dm.Exercicio();
    const bool bimestral = escolhas.aba == Aba::LrfSimples;
    if (bimestral) {
        contexto.periodo = TextosDosBimestres().value(escolhas.mes - 1);
    } else {
        contexto.mes = std::clamp(escolhas.mes, 1, 12);
        contexto.periodo = kMeses[static_cast<size_t>(contexto.mes - 1)];
        contexto.mesAtu = StrZero(contexto.mes, 2);
        contexto.dataIni = QString("01.%1.%2").arg(contexto.mesAtu).arg(exercicio);
        contexto.dataFim =
            QString("%1.%2.%3").arg(StrZero(UltimoDiaMes(contexto.mes, exercicio), 2), contexto.mesAtu).arg(exercicio);
    }
    contexto.inicio = escolhas.inicio;
    contexto.fim = escolhas.fim;
    contexto.dataRodape = escolhas.dataRodape;
    contexto.grupoDigitado = escolhas.grupo;
    contexto.vinculo = escolhas.vinculo;

    const std::optional<Assinaturas> assinaturas = VerificaAssinaturaDoAnexo(dm, contexto.Empresa());
    if (!assinaturas)
        return {};
    contexto.assinaturas = *assinaturas;

    if (!escolhas.assinaturaNoFimDoMes) {
        const QDate hoje = dm.Hoje();
        contexto.dataAssinatura = DataPorExtenso(hoje.day(), hoje.month(), hoje.year());
    } else {
        const int mes = bimestral ? MesDoBimestre(escolhas.mes) : contexto.mes;
        contexto.dataAssinatura = DataDeAssinaturaDoMes(mes, exercicio);
    }
    return contexto;
}

} // namespace annexes
