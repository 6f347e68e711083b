// The general balance of one entity (0 the consolidated "0000"), with its keys as the screen sets them: the screen's
// checks before a run, stage 1, the validation and the annual XML, through the screen's commands, with the list, the
// report and the invalid documents beside it.

#include "bench/jobs/balanco_geral.h"

#include "bench/job.h"
#include "bench/jobs/balancete.h"
#include "core/dm.h"
#include "general_balance/dados.h"
#include "general_balance/motor.h"
#include "platform/base/error.h"
#include "platform/files/file_io.h"

#include <QDir>

#include <algorithm>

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

} // namespace

void Grava(const QString& pasta, const QString& nome, const QStringList& linhas) {
    WriteFileSafely(QDir(pasta).filePath(nome), (linhas.join(u'\n') + u'\n').toUtf8());
}

namespace {

std::optional<general_balance::ChavesDoBalanco> ChavesDoPedido(const Run& run) {
    const std::optional<QString> entidade =
        run.entity == 0 ? std::nullopt : std::optional(QString("%1").arg(run.entity, 4, 10, QChar(u'0')));
    return general_balance::ChavesDaEntidade(run.dm, entidade);
}

std::vector<general_balance::DefinicaoDoAnexo> AnexosDoPedido(const Run& run) {
    std::vector<general_balance::DefinicaoDoAnexo> tabela;
    for (const general_balance::DefinicaoDoAnexo& anexo : general_balance::Anexos())
        if (Pedido(anexo, run.anexos))
            tabela.push_back(anexo);
    return tabela;
}

} // namespace

MotorDoPedido::MotorDoPedido(const Run& run) : tabela(AnexosDoPedido(run)), motor(run.dm, tabela) {
    const std::optional<general_balance::ChavesDoBalanco> chaves = ChavesDoPedido(run);
    if (!chaves)
        throw Error("A entidade não existe.");
    motor.chaves = *chaves;
    motor.CarregarAnexos();
}

void ConfereAntesDaRodada(const Run& run, general_balance::ComandosDoBalanco& comandos,
                          general_balance::MotorDoBalanco& motor) {
    if (comandos.ValidarPreRequisitos(motor.chaves.Isolado() ? motor.chaves.entidadePadrao : QString(), run.output))
        return;
    // The entity's incomplete data were told as the screen tells them, without a block.
    if (motor.memoValidacoes.isEmpty())
        throw Error("Os dados da entidade estão incompletos.");
    Grava(run.output, "validacoes.txt", motor.memoValidacoes);
    throw Error("A verificação antes da geração parou o balanço:\n" + motor.memoValidacoes.join(u'\n'));
}

void Valida(general_balance::ComandosDoBalanco& comandos, general_balance::PainelGravado& painel, Progress& progress) {
    comandos.Validar(painel, progress);
    for (general_balance::PainelGravado::Linha& linha : painel.linhas)
        if (const std::optional<general_balance::StatusDaLinha> status =
                comandos.StatusAposValidacao(linha.documento)) {
            linha.situacao = status->situacao;
            linha.texto = status->texto;
        }
}

Findings GravaLista(const QString& pasta, const general_balance::PainelGravado& painel) {
    Findings findings;
    QStringList anexos;
    for (const general_balance::PainelGravado::Linha& linha : painel.linhas) {
        anexos << linha.documento + u'\t' + linha.legenda + u'\t' + linha.texto;
        if (linha.situacao == general_balance::Situacao::Erro)
            ++findings.errors;
        if (linha.texto == general_balance::kNaoDisponivel)
            ++findings.warnings;
    }
    Grava(pasta, "anexos.txt", anexos);
    return findings;
}

Findings BalancoGeral(const Run& run, MotorDoPedido& pedido) {
    using namespace general_balance;
    MotorDoBalanco& motor = pedido.motor;
    ComandosDoBalanco comandos(run.dm, motor);

    ConfereAntesDaRodada(run, comandos, motor);
    PainelGravado painel;
    const GeracaoDosAnexos geracao = comandos.GerarAnexos(false, run.output, painel, run.progress);
    if (geracao.recusada)
        throw Error("Os anexos não foram gerados.");
    // The findings of stage 1 (roles outside the seven, revenue codes without a line of the court's model), each a
    // block between two rules.
    const QStringList& daGeracao = geracao.achados;
    const qint64 blocosDaGeracao = daGeracao.count(LinhaDeSeparacao()) / 2;
    if (!geracao.gerados) {
        Findings findings = GravaLista(run.output, painel);
        findings.errors += blocosDaGeracao;
        const PainelGravado::Linha* falha = painel.linhas.empty() ? nullptr : &painel.linhas.back();
        throw Error("A geração parou no anexo " + (falha ? falha->legenda : QString()) + ".");
    }

    // The validation of the screen, whose list then marks what it found as the screen does. Its report follows stage
    // 1's, less the closing trial balance's findings that it frames again when they block.
    Valida(comandos, painel, run.progress);
    QStringList relatorio = daGeracao;
    if (!motor.memoValidacoesXML35.isEmpty() &&
        motor.memoValidacoes.join(u'\n').contains(motor.memoValidacoesXML35.join(u'\n')))
        if (const auto copia = std::ranges::search(relatorio, motor.memoValidacoesXML35); !copia.empty())
            relatorio.erase(copia.begin(), copia.end());
    motor.memoValidacoes = relatorio + motor.memoValidacoes;
    Grava(run.output, "validacoes.txt", motor.memoValidacoes);
    Grava(run.output, "invalidos.txt", motor.xmlInvalido);

    if (!comandos.GravarXMLBG(run.output, painel, run.progress))
        throw Error("O XML do balanço geral não foi gerado.");

    // The list as the file's stage left it.
    Findings findings = GravaLista(run.output, painel);
    findings.errors += blocosDaGeracao;
    // The closing trial balance's findings that do not block inform, as in the trial balance's own job.
    findings.warnings += AchadosDoBalancete(motor.memoValidacoesXML35).warnings;
    // As does the previous-year store's word that the closed year was not found.
    findings.warnings += motor.AvisosDoAnoAnterior();
    // An invalid document that has no line of its own counts by itself.
    for (const QString& invalido : motor.xmlInvalido)
        if (!painel.Procura(invalido))
            ++findings.errors;
    // What the file lacks, as the screen's last message names it, counts unless its line already does.
    Grava(run.output, "fora_do_arquivo.txt", motor.foraDoArquivo);
    for (const QString& fora : motor.foraDoArquivo) {
        const auto linha = std::ranges::find_if(painel.linhas, [&](const PainelGravado::Linha& l) {
            return fora == l.legenda || fora.startsWith(l.legenda + " - ");
        });
        if (linha == painel.linhas.end() ||
            (linha->situacao != Situacao::Erro && linha->texto != general_balance::kNaoDisponivel))
            ++findings.errors;
    }
    return findings;
}

Findings BalancoGeral(const Run& run) {
    MotorDoPedido pedido(run);
    return BalancoGeral(run, pedido);
}

} // namespace bench
