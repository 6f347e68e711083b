#include "annexes/frame/moldura.h"

#include "core/dm.h"
#include "core/print/print.h"

namespace annexes {

MesDeReferencia DiasDoMes(int exercicio, int mes) {
    const QDate primeiro(exercicio, std::clamp(mes, 1, 12), 1);
    return {primeiro, primeiro.addMonths(1).addDays(-1)};
}

QString LinhaDoPeriodo(const QString& periodo, int exercicio) {
    return QString("MÊS/ANO: %1 DE %2").arg(periodo.mid(5, 20).toUpper()).arg(exercicio);
}

Relatorio AbreRelatorio(TDM& dm, const Contexto& contexto, const QString& layout, const QString& titulo) {
    Relatorio relatorio(dm, layout);
    relatorio.SetCabecalho(Retorna_Entidade(dm, contexto.Empresa()));
    relatorio.SetAssinaturas(contexto.assinaturas);
    relatorio.SetDataAssinatura(contexto.dataAssinatura);
    relatorio.MostraDataRodape(contexto.dataRodape);
    const bool grupo = contexto.entidades.GetTipo() == Entidades::Tipo::Grupo;
    relatorio.Set({{"Anexo.Titulo", titulo},
                   {"Anexo.Periodo", LinhaDoPeriodo(contexto.periodo, dm.Exercicio())},
                   {"Anexo.Grupo", grupo ? contexto.entidades.Descricao() : QString()}});
    return relatorio;
}

void ImprimeRelatorio(TDM& dm, Relatorio relatorio) {
    RBPrint(dm, std::move(relatorio));
}

QString MensagemSemInformacao() {
    return "Relatório sem Informação!\n\nObs.: Para cadastrar registros clique no botão \"Digitação\", mais acima.";
}

void AvisaSemInformacao(TDM& dm) {
    dm.Mensagem(MensagemSemInformacao(), MessageKind::Warning, "Atenção");
}

} // namespace annexes
