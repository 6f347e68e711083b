// The general balance of one entity (0 the consolidated "0000"), with its keys as the screen sets them: stage 1, the
// checks and the annual XML, with the list, the report and the invalid documents beside it; and the prints of its
// annexes.

#include "bench/job.h"
#include "core/dm.h"
#include "general_balance/dados.h"
#include "general_balance/execucao.h"
#include "general_balance/motor.h"
#include "platform/base/error.h"
#include "platform/files/file_io.h"

#include <QDir>

namespace bench {
namespace {

// "01,12-31,14b": single numbers as the captions write them, or ranges of whole numbers.
bool Pedido(const general_balance::DefinicaoDoAnexo& anexo, const QString& anexos) {
    if (anexos.isEmpty())
        return true;
    const QString numero = QString::fromLatin1(anexo.numero);
    for (const QString& item : anexos.split(u',', Qt::SkipEmptyParts)) {
        const QStringList limites = item.trimmed().split(u'-');
        if (limites.size() == 2 && !numero.endsWith(u'b')) {
            if (numero.toInt() >= limites[0].toInt() && numero.toInt() <= limites[1].toInt())
                return true;
        } else if (item.trimmed().compare(numero, Qt::CaseInsensitive) == 0 ||
                   (item.trimmed().toInt() > 0 && item.trimmed().toInt() == numero.toInt() && !numero.endsWith(u'b'))) {
            return true;
        }
    }
    return false;
}

// The chosen annexes of the entity's list, as the screen loads it.
general_balance::MotorDoBalanco Motor(const Run& run, std::vector<general_balance::DefinicaoDoAnexo>& tabela) {
    using namespace general_balance;
    const std::optional<QString> entidade =
        run.entity == 0 ? std::nullopt : std::optional(QString("%1").arg(run.entity, 4, 10, QChar(u'0')));
    const std::optional<ChavesDoBalanco> chaves = ChavesDaEntidade(run.dm, entidade);
    if (!chaves)
        throw Error("A entidade não existe.");
    for (const DefinicaoDoAnexo& anexo : Anexos())
        if (Pedido(anexo, run.anexos))
            tabela.push_back(anexo);
    MotorDoBalanco motor(run.dm, tabela);
    motor.chaves = *chaves;
    motor.CarregarAnexos();
    return motor;
}

void Grava(const QString& pasta, const QString& nome, const QStringList& linhas) {
    WriteFileSafely(QDir(pasta).filePath(nome), (linhas.join(u'\n') + u'\n').toUtf8());
}

} // namespace

Findings BalancoGeral(const Run& run) {
    using namespace general_balance;
    std::vector<DefinicaoDoAnexo> tabela;
    MotorDoBalanco motor = Motor(run, tabela);

    PainelGravado painel;
    const bool gerado = motor.GerarXML(painel, run.progress);
    Findings findings;
    for (const PainelGravado::Linha& linha : painel.linhas) {
        if (linha.situacao == Situacao::Erro)
            ++findings.errors;
        if (linha.texto == kNaoDisponivel)
            ++findings.warnings;
    }
    // The findings of stage 1 (roles outside the seven, revenue codes without a line of the court's model), each a
    // block between two rules.
    findings.errors += motor.memoValidacoes.count(LinhaDeSeparacao()) / 2;
    QStringList anexos;
    for (const PainelGravado::Linha& linha : painel.linhas)
        anexos << linha.documento + u'\t' + linha.legenda + u'\t' + linha.texto;
    Grava(run.output, "anexos.txt", anexos);
    if (!gerado) {
        const PainelGravado::Linha* falha = painel.linhas.empty() ? nullptr : &painel.linhas.back();
        throw Error("A geração parou no anexo " + (falha ? falha->legenda : QString()) + ".");
    }

    motor.ValidarGeracaoXML(painel, run.progress);
    motor.ValidarDadosXML(painel, run.progress);
    Grava(run.output, "validacoes.txt", motor.memoValidacoes);
    Grava(run.output, "invalidos.txt", motor.xmlInvalido);
    findings.errors += motor.xmlInvalido.size();

    if (!motor.GravaXMLBG(run.output, painel, run.progress))
        throw Error("O XML do balanço geral não foi gerado.");
    return findings;
}

// Each annex of the list that has a print, as the screen's print list prints it, each to a PDF of its own. A print
// that fails shows why and leaves no file: it counts as an error.
Findings ImpressosDoBalancoGeral(const Run& run) {
    using namespace general_balance;
    std::vector<DefinicaoDoAnexo> tabela;
    MotorDoBalanco motor = Motor(run, tabela);
    QStringList memoValidacoes;
    Execucao execucao(run.dm, run.progress, motor.chaves, memoValidacoes);
    const auto impressos = [&] { return QDir(run.output).entryList(QDir::Files).size(); };
    Findings findings;
    for (const DefinicaoDoAnexo* anexo : motor.Lista()) {
        if (!anexo->ganchos.imprime)
            continue;
        const auto antes = impressos();
        anexo->ganchos.imprime(execucao);
        if (impressos() == antes)
            ++findings.errors;
    }
    return findings;
}

} // namespace bench
