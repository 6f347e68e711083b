#include "general_balance/motor.h"

#include "core/configuration.h"
#include "core/document_store.h"
#include "core/print/notes.h"
#include "general_balance/amparo_legal.h"
#include "general_balance/nomes_da_entidade.h"
#include "general_balance/xml/escritor.h"
#include "platform/base/error.h"
#include "platform/db/connection.h"
#include "platform/files/delivery.h"
#include "platform/files/file_io.h"
#include "statements/notes/chave_nota.h"
#include "statements/trial_balance/vista.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <set>
#include <tuple>

namespace general_balance {
namespace {

constexpr auto kServidorDoTribunal = "www.tce.ms.gov.br";
constexpr auto kLegendaDoBalancete =
    "XML35 - Anexo 35 - Balancete de Verificação do Razão Analítico com Saldos Acumulados no Exercício";
constexpr auto kTituloDosIndisponiveis = "Anexos ainda não disponíveis nesta versão:";

QStringList BlocoDeFaltante(const QString& nome, const QString& legenda, const QString& mensagem) {
    return {LinhaDeSeparacao(), "XML : " + nome + " - " + legenda, mensagem, LinhaDeSeparacao()};
}

// Passes a run's rows on and keeps which were added, and the one still in work, so that a cancel can say what became
// of it and of those the run did not reach.
class RodadaCancelavel : public PainelDoBalanco {
public:
    // A row stands for its annex (`porDocumento` false: one row per caption) or for its document.
    RodadaCancelavel(PainelDoBalanco& painel, bool porDocumento) : painel_(painel), porDocumento_(porDocumento) {}

    void NovaLinha(const QString& documento, const QString& legenda) override {
        painel_.NovaLinha(documento, legenda);
        adicionadas_.insert(porDocumento_ ? documento : legenda);
        emCurso_ = documento;
    }
    void MarcaLinha(const QString& documento, Situacao situacao, const QString& texto) override {
        painel_.MarcaLinha(documento, situacao, texto);
        if (documento == emCurso_)
            emCurso_.clear();
    }
    void Barra(Etapa etapa, int total) override { painel_.Barra(etapa, total); }
    void Avanca(Etapa etapa) override { painel_.Avanca(etapa); }
    void Rotulo(Etapa etapa, const QString& texto) override { painel_.Rotulo(etapa, texto); }

    // The row in work says that it was cancelled; each of `seguintes` (document, caption) without a row gets one
    // that says it was not generated.
    void Cancelada(std::span<const std::pair<QString, QString>> seguintes) {
        if (!emCurso_.isEmpty())
            painel_.MarcaLinha(emCurso_, Situacao::NaoInformado, kCanceladoPeloUsuario);
        for (const auto& [documento, legenda] : seguintes) {
            if (adicionadas_.contains(porDocumento_ ? documento : legenda))
                continue;
            painel_.NovaLinha(documento, legenda);
            painel_.MarcaLinha(documento, Situacao::NaoInformado, kNaoGeradoPeloCancelamento);
        }
    }

private:
    PainelDoBalanco& painel_;
    bool porDocumento_;
    std::set<QString> adicionadas_;
    QString emCurso_;
};

} // namespace

MotorDoBalanco::MotorDoBalanco(TDM& dm, TabelaDeAnexos tabela) : dm_(dm), tabela_(tabela) {
    chaves.exercicio = dm.Exercicio();
}

void MotorDoBalanco::CarregarAnexos() {
    lista_ = ListaDeAnexos(tabela_, chaves.tipoAnexo, chaves.entidadeSemMovimento, chaves.UltimoAnoMandato());
}

Execucao MotorDoBalanco::NovaExecucao(Progress& progress, const ChavesDoBalanco& chavesDaExecucao,
                                      bool leiturasProprias) {
    if (!leituras_ && !leiturasProprias) {
        leituras_ = std::make_unique<LeiturasDoBalanco>();
        chavesDasLeituras_ = chavesDaExecucao;
    }
    return Execucao(dm_, progress, chavesDaExecucao, memoValidacoes, leiturasProprias ? nullptr : leituras_.get());
}

Execucao MotorDoBalanco::ExecucaoDaImpressao(Progress& progress, QStringList& memo) {
    const bool daRodada = leituras_ && chavesDasLeituras_.exercicio == chaves.exercicio &&
                          chavesDasLeituras_.tipoBalanco == chaves.tipoBalanco &&
                          chavesDasLeituras_.entidadePadrao == chaves.entidadePadrao;
    return Execucao(dm_, progress, chaves, memo, daRodada ? leituras_.get() : nullptr);
}

void MotorDoBalanco::NovaRodada() {
    leituras_.reset();
}

int MotorDoBalanco::AvisosDoAnoAnterior() const {
    return leituras_ ? leituras_->avisosDoAnoAnterior : 0;
}

bool MotorDoBalanco::Existe(const QString& arquivo) const {
    return XML_DB_EXISTE(dm_.Conexao(), arquivo);
}

QString MotorDoBalanco::Servidor() const {
    const QString servidor = dm_.Config().ValorOpcional("ServidorEsquemas", "TCE").trimmed();
    return servidor.isEmpty() ? QString(kServidorDoTribunal) : servidor;
}

std::optional<QString> MotorDoBalanco::RecusaDoAmparoLegal() const {
    if (std::none_of(lista_.begin(), lista_.end(), [](const auto* anexo) { return anexo->exigeAmparoLegal; }))
        return std::nullopt;
    return general_balance::RecusaDoAmparoLegal(chaves.anexo26AmparoLegal);
}

void MotorDoBalanco::MostraProgressoGeracao(PainelDoBalanco& painel, Progress& progress, const QString& arquivo,
                                            const QString& legenda) const {
    progress.ThrowIfCancelled();
    painel.Avanca(Etapa::Geracao);
    painel.Rotulo(Etapa::Geracao, "Gerando XML : " + arquivo + " - " + legenda);
    painel.NovaLinha(arquivo, legenda);
}

bool MotorDoBalanco::Calcula(Execucao& execucao, const DefinicaoDoAnexo& anexo, const QString& arquivo) const {
    const auto calcula = anexo.ganchos.calcula ? anexo.ganchos.calcula : anexo.ganchos.preenche;
    try {
        return calcula(execucao, arquivo);
    } catch (const Error& erro) {
        return execucao.Falha(QString("Cria_Xml") + anexo.numero, erro);
    }
}

std::vector<const DefinicaoDoAnexo*> MotorDoBalanco::CalculadosNaGeracao() const {
    std::vector<const DefinicaoDoAnexo*> calculados;
    for (const DefinicaoDoAnexo* anexo : lista_) {
        // A typed annex is computed only while nothing of it is stored, which is known only when it is reached.
        if (anexo->geracao != EtapaDeGeracao::Calcula || !anexo->Disponivel() || anexo->Digitado())
            continue;
        // The run stops at this one.
        if (anexo->exigeAmparoLegal && !AmparoLegalInteiro(chaves.anexo26AmparoLegal))
            break;
        calculados.push_back(anexo);
    }
    return calculados;
}

bool MotorDoBalanco::GerarXML(PainelDoBalanco& painelDaRodada, Progress& progress) {
    RodadaCancelavel painel(painelDaRodada, false);
    std::size_t atual = 0;
    try {
        return GerarXML(painel, progress, atual);
    } catch (const Cancelled&) {
        std::vector<std::pair<QString, QString>> seguintes;
        for (std::size_t seguinte = atual; seguinte < lista_.size(); ++seguinte)
            if (const DefinicaoDoAnexo* anexo = lista_[seguinte]; anexo->geracao != EtapaDeGeracao::Nenhuma)
                seguintes.emplace_back(NomePrincipal(*anexo, chaves.entidadePadrao), Legenda(*anexo));
        painel.Cancelada(seguintes);
        throw;
    }
}

bool MotorDoBalanco::GerarXML(PainelDoBalanco& painel, Progress& progress, std::size_t& atual) {
    painel.Barra(Etapa::Geracao, static_cast<int>(lista_.size()) - 1);
    NovaRodada();
    Execucao execucao = NovaExecucao(progress, chaves);
    // The heavy reads of the annexes that it will certainly compute start at once, beside the run.
    const LeiturasDoBalanco::Antecipacoes antecipadas(*leituras_, execucao, CalculadosNaGeracao());
    // Nothing in this stage writes a note.
    const std::map<int, std::optional<QString>> notas = LeNotas(lista_, chaves);
    for (atual = 0; atual < lista_.size(); ++atual) {
        const DefinicaoDoAnexo* anexo = lista_[atual];
        const QString legenda = Legenda(*anexo);
        // What is stored of a typed annex, read with the documents that its status is checked by while no module
        // has run.
        std::optional<Guardados> lidos;
        // A typed document left by an earlier program is no "Sucesso" while no module writes it.
        if (anexo->Digitado() && anexo->Disponivel()) {
            const QString digitado = NomeSimples(*anexo, chaves.entidadePadrao);
            lidos = Le(NomesLidos(*anexo, chaves.entidadePadrao) << digitado, notas);
            if (lidos->Existe(digitado)) {
                MostraProgressoGeracao(painel, progress, digitado, legenda);
                if (!MarcaPeloArquivo(execucao, *anexo, digitado, painel, notas, &*lidos))
                    return false;
                continue;
            }
        }
        progress.ThrowIfCancelled();
        const QString arquivo = NomePrincipal(*anexo, chaves.entidadePadrao);
        switch (anexo->geracao) {
        case EtapaDeGeracao::Nenhuma: continue;
        case EtapaDeGeracao::Calcula:
            MostraProgressoGeracao(painel, progress, arquivo, legenda);
            if (!anexo->Disponivel()) {
                painel.MarcaLinha(arquivo, Situacao::SemInformacao, kNaoDisponivel);
                continue;
            }
            if (anexo->exigeAmparoLegal && !AmparoLegalInteiro(chaves.anexo26AmparoLegal)) {
                dm_.Mensagem(general_balance::RecusaDoAmparoLegal(chaves.anexo26AmparoLegal).value_or(QString()),
                             MessageKind::Information);
                painel.MarcaLinha(arquivo, Situacao::Erro, kErroNaGeracao);
                return false;
            }
            if (!Calcula(execucao, *anexo, arquivo)) {
                painel.MarcaLinha(arquivo, Situacao::Erro, kErroNaGeracao);
                return false;
            }
            if (!MarcaPeloArquivo(execucao, *anexo, arquivo, painel, notas))
                return false;
            break;
        case EtapaDeGeracao::PreencheEVerifica:
            if (anexo->Disponivel()) {
                Calcula(execucao, *anexo, arquivo);
                lidos.reset();
            }
            [[fallthrough]];
        case EtapaDeGeracao::VerificaStatus:
            if (!AtualizaSituacao(execucao, *anexo, arquivo, painel, notas, lidos ? &*lidos : nullptr))
                return false;
            break;
        }
        QString mensagem;
        if (!DELETE_ARQUIVO_LOCAL(NomeSimples(*anexo, chaves.entidadePadrao), mensagem)) {
            dm_.Mensagem(mensagem, MessageKind::Error);
            return false;
        }
    }
    return true;
}

void MotorDoBalanco::Atualiza_Arquivo_Digitado(std::span<const std::pair<const DefinicaoDoAnexo*, QString>> documentos,
                                               PainelDoBalanco& painelDaRodada, Progress& progress) {
    RodadaCancelavel painel(painelDaRodada, false);
    try {
        Execucao execucao = NovaExecucao(progress, chaves);
        const std::map<int, std::optional<QString>> notas = LeNotas(lista_, chaves);
        for (const auto& [anexo, documento] : documentos)
            AtualizaSituacao(execucao, *anexo, documento, painel, notas);
    } catch (const Cancelled&) {
        std::vector<std::pair<QString, QString>> seguintes;
        for (const auto& [anexo, documento] : documentos)
            seguintes.emplace_back(documento, Legenda(*anexo));
        painel.Cancelada(seguintes);
        throw;
    }
}

bool MotorDoBalanco::EntraNoArquivo(const DefinicaoDoAnexo& anexo) const {
    return anexo.xml != EtapaDoXml::NaoEscreve && (anexo.xml != EtapaDoXml::SoIsolado || chaves.Isolado());
}

bool MotorDoBalanco::MarcaPeloArquivo(Execucao& execucao, const DefinicaoDoAnexo& anexo, const QString& arquivo,
                                      PainelDoBalanco& painel, const std::map<int, std::optional<QString>>& notas,
                                      const Guardados* guardados) {
    if (!EntraNoArquivo(anexo)) {
        painel.MarcaLinha(arquivo, Situacao::Sucesso, kSucesso);
        return true;
    }
    std::optional<Guardados> lidos;
    if (!guardados)
        guardados = &lidos.emplace(Le(NomesLidos(anexo, chaves.entidadePadrao), notas));
    // A fiscal-report annex is kept out of the file by a document of its name, left by an older program.
    if (anexo.xml == EtapaDoXml::SoEscritor && guardados->Existe(NomePrincipal(anexo, chaves.entidadePadrao))) {
        painel.MarcaLinha(arquivo, Situacao::SemInformacao, kNenhumaInformacao);
        return true;
    }
    try {
        const bool escrito = !Escreve(execucao, anexo, *guardados).empty();
        painel.MarcaLinha(arquivo, escrito ? Situacao::Sucesso : Situacao::SemInformacao,
                          escrito ? kSucesso : kNenhumaInformacao);
        return true;
    } catch (const Error& erro) {
        painel.MarcaLinha(arquivo, Situacao::Erro, kErroNaGeracao);
        return execucao.Falha(QString("BG_XML_") + anexo.numero, erro);
    }
}

bool MotorDoBalanco::AtualizaSituacao(Execucao& execucao, const DefinicaoDoAnexo& anexo, const QString& arquivo,
                                      PainelDoBalanco& painel, const std::map<int, std::optional<QString>>& notas,
                                      const Guardados* guardados) {
    MostraProgressoGeracao(painel, execucao.progress, arquivo, Legenda(anexo));
    if (!anexo.Disponivel()) {
        painel.MarcaLinha(arquivo, Situacao::SemInformacao, kNaoDisponivel);
        return true;
    }
    std::optional<Guardados> lidos;
    if (!guardados) {
        QStringList nomes = NomesLidos(anexo, chaves.entidadePadrao);
        if (!nomes.contains(arquivo))
            nomes << arquivo;
        guardados = &lidos.emplace(Le(nomes, notas));
    }
    if (anexo.xml == EtapaDoXml::SoEscritor || guardados->Existe(arquivo)) {
        // The writer of a fiscal-report annex computes the report's rows when none are stored, as the file's stage
        // would.
        return MarcaPeloArquivo(execucao, anexo, arquivo, painel, notas, guardados);
    } else if (anexo.SeHouver(chaves.tipoAnexo)) {
        painel.MarcaLinha(arquivo, Situacao::SemInformacao, kNenhumaInformacao);
    } else {
        painel.MarcaLinha(arquivo, Situacao::Erro, kDadosIncorretos);
    }
    return true;
}

ResultadoDaRegeracao MotorDoBalanco::ReGerarXML(const QString& arquivo, PainelDoBalanco& painel, Progress& progress) {
    const auto anexo = std::find_if(tabela_.begin(), tabela_.end(), [&](const DefinicaoDoAnexo& definicao) {
        return definicao.regenera && arquivo.contains(QString("BG_XML_%1_").arg(QLatin1String(definicao.numero)));
    });
    // Nothing regenerated is no success: a typed annex that the program does not compute, or one not available.
    if (anexo == tabela_.end())
        return {false, "O XML " + arquivo + " não é calculado pelo sistema e não foi regerado."};
    const QString nome = NomeSimples(*anexo, chaves.entidadePadrao);
    if (!anexo->Disponivel()) {
        painel.MarcaLinha(nome, Situacao::SemInformacao, kNaoDisponivel);
        return {false, "O XML " + nome + " ainda não está disponível nesta versão do programa e não foi regerado."};
    }
    try {
        NovaRodada();
        Execucao execucao = NovaExecucao(progress, chaves);
        const auto calcula = anexo->ganchos.calcula ? anexo->ganchos.calcula : anexo->ganchos.preenche;
        if (!calcula(execucao, nome)) {
            painel.MarcaLinha(nome, Situacao::Erro, kErroNaGeracao);
            return {false, {}};
        }
        // As stage 1 marks it: by what its writer puts in the file, "Nenhuma informação" when nothing.
        return {MarcaPeloArquivo(execucao, *anexo, nome, painel, LeNotas(lista_, chaves)), {}};
    } catch (const Error& erro) {
        painel.MarcaLinha(nome, Situacao::Erro, kErroNaGeracao);
        return {false, "Ocorreu um problema no procedimento ReGerarXML.\n" + QString::fromUtf8(erro.what())};
    }
}

void MotorDoBalanco::ValidarGeracaoXML(PainelDoBalanco& /*painel*/, Progress& progress) {
    const auto esperado = [&](const DefinicaoDoAnexo* anexo) {
        return !anexo->SeHouver(chaves.tipoAnexo) && anexo->xml != EtapaDoXml::SoEscritor &&
               anexo->xml != EtapaDoXml::NaoEscreve && anexo->Disponivel();
    };
    QStringList esperados;
    for (const DefinicaoDoAnexo* anexo : lista_)
        if (esperado(anexo))
            esperados << NomePrincipal(*anexo, chaves.entidadePadrao);
    // Read rather than only looked for: a typed annex emptied on the typing page delivers nothing, and is missing as
    // one never typed. Its other groups are read only then; a document that does not read is left to the content
    // checks.
    const std::map<QString, QByteArray> lidos = XML_DB_LE(dm_.Conexao(), esperados);
    const auto comLinhas = [](const std::map<QString, QByteArray>& documentos, const QString& nome) {
        const auto lido = documentos.find(nome);
        try {
            return lido != documentos.end() && !XML_DB_ABRE(lido->second, nome).IsEmpty();
        } catch (const Error&) {
            return true;
        }
    };
    std::set<QString> existentes;
    for (const DefinicaoDoAnexo* anexo : lista_) {
        const QString nome = NomePrincipal(*anexo, chaves.entidadePadrao);
        if (!esperado(anexo) || !lidos.contains(nome))
            continue;
        if (anexo->Digitado() && !comLinhas(lidos, nome)) {
            QStringList outros = NomesDosDocumentos(*anexo, chaves.entidadePadrao);
            outros.removeAll(nome);
            const std::map<QString, QByteArray> grupos =
                outros.isEmpty() ? std::map<QString, QByteArray>() : XML_DB_LE(dm_.Conexao(), outros);
            if (std::ranges::none_of(outros, [&](const QString& outro) { return comLinhas(grupos, outro); }))
                continue;
        }
        existentes.insert(nome);
    }
    for (const DefinicaoDoAnexo* anexo : lista_) {
        progress.ThrowIfCancelled();
        if (!esperado(anexo))
            continue;
        const QString nome = NomePrincipal(*anexo, chaves.entidadePadrao);
        if (existentes.contains(nome))
            continue;
        xmlInvalido << nome;
        memoValidacoes << BlocoDeFaltante(
            nome, Legenda(*anexo), anexo->Digitado() ? "não foi digitado, verifique" : "não foi gerado, verifique");
    }
    if (const QStringList indisponiveis = AnexosIndisponiveis(); !indisponiveis.isEmpty())
        memoValidacoes << LinhaDeSeparacao() << kTituloDosIndisponiveis << indisponiveis << LinhaDeSeparacao();
}

void MotorDoBalanco::ValidarGeracaoXMLDigitado() {
    for (const DefinicaoDoAnexo* anexo : lista_) {
        if (!anexo->Digitado() || anexo->SeHouver(chaves.tipoAnexo) || !anexo->Disponivel())
            continue;
        const QString nome = NomePrincipal(*anexo, chaves.entidadePadrao);
        if (!Existe(nome)) {
            xmlInvalido << nome;
            memoValidacoes << BlocoDeFaltante(nome, Legenda(*anexo), "não foi digitado, verifique");
        }
    }
}

QStringList MotorDoBalanco::AnexosIndisponiveis() const {
    QStringList legendas;
    for (const DefinicaoDoAnexo* anexo : lista_)
        if (!anexo->Disponivel())
            legendas << Legenda(*anexo);
    return legendas;
}

void MotorDoBalanco::ValidarDadosXML(PainelDoBalanco& painel, Progress& progress) {
    const auto validado = [](const DefinicaoDoAnexo* anexo) {
        return anexo->verificaBalancete || (anexo->ganchos.valida && anexo->Disponivel());
    };
    painel.Barra(Etapa::Validacao, static_cast<int>(std::ranges::count_if(lista_, validado)));
    xmlInvalido.clear();
    Execucao execucao = NovaExecucao(progress, chaves);
    // The checks write no document.
    QStringList nomes;
    for (const DefinicaoDoAnexo* anexo : lista_)
        if (!anexo->verificaBalancete && validado(anexo))
            nomes << NomesDosDocumentos(*anexo, chaves.entidadePadrao);
    const Guardados guardados = Le(nomes, {});
    const auto mostra = [&](const QString& nome, const QString& legenda) {
        progress.ThrowIfCancelled();
        painel.Avanca(Etapa::Validacao);
        painel.Rotulo(Etapa::Validacao, "Validando dados XML : " + nome + " - " + legenda);
    };
    for (const DefinicaoDoAnexo* anexo : lista_) {
        progress.ThrowIfCancelled();
        if (anexo->verificaBalancete) {
            mostra(NomeSimples(*anexo, chaves.entidadePadrao), kLegendaDoBalancete);
            VerificaBalancete(execucao);
            continue;
        }
        if (!validado(anexo))
            continue;
        mostra(NomeSimples(*anexo, chaves.entidadePadrao), Legenda(*anexo));
        const QString principal = NomePrincipal(*anexo, chaves.entidadePadrao);
        if (!guardados.Existe(principal))
            continue;
        Documentos documentos{NomesDosDocumentos(*anexo, chaves.entidadePadrao), {}};
        documentos.tabelas = guardados.Abre(execucao, documentos.nomes);
        if (!anexo->ganchos.valida(execucao, documentos))
            xmlInvalido << principal;
    }
}

void MotorDoBalanco::VerificaBalancete(Execucao& execucao) {
    memoValidacoesXML35.clear();
    if (const BalanceteDeEncerramento* balancete = execucao.BalanceteGravado())
        memoValidacoesXML35 = balancete->relatorio;
    if (!statements::TemImpeditivo(memoValidacoesXML35))
        return;
    const QString nome = "BG_XML_35_" + chaves.entidadePadrao + ".XML";
    xmlInvalido << nome;
    memoValidacoes << LinhaDeSeparacao() << nome + " - Inconsistências do diário" << QString()
                   << memoValidacoesXML35.join(u'\n') << LinhaDeSeparacao();
}

bool MotorDoBalanco::ValidaDados_RREO_RGF() {
    bool valido = true;
    std::set<const ContagemFiscal*> contadas;
    for (const DefinicaoDoAnexo* anexo : lista_) {
        if (!anexo->contagem || !contadas.insert(anexo->contagem).second)
            continue;
        if (dm_.Conexao().Scalar(db::Sql(anexo->contagem->sql)).Int() > 0)
            continue;
        valido = false;
        for (const DefinicaoDoAnexo& comAMesma : tabela_)
            if (comAMesma.contagem == anexo->contagem)
                xmlInvalido << NomeSimples(comAMesma, chaves.entidadePadrao);
        memoValidacoes << LinhaDeSeparacao() << QString::fromUtf8(anexo->contagem->legenda)
                       << QString::fromUtf8(anexo->contagem->mensagem) << LinhaDeSeparacao();
    }
    return valido;
}

std::optional<ChaveNota> ChaveDaNotaDoAnexo(const DefinicaoDoAnexo& anexo, const ChavesDoBalanco& chaves) {
    if (!anexo.nota)
        return std::nullopt;
    // The key keeps two characters of the entity code, without its zeros ("05"): the stored notes rely on it.
    return statements::TPCASP_RTF::GERA_CHAVE_RTF(12, chaves.exercicio, statements::TPCASP_RTF::Escopo::Entidade,
                                                  chaves.Isolado() ? chaves.entidadePadrao : QString("0"), *anexo.nota);
}

std::optional<QString> NotaDoAnexo(db::Connection& conexao, const DefinicaoDoAnexo& anexo,
                                   const ChavesDoBalanco& chaves) {
    const std::optional<ChaveNota> chave = ChaveDaNotaDoAnexo(anexo, chaves);
    return chave ? LeTextoDaNota(conexao, *chave) : std::nullopt;
}

std::map<int, std::optional<QString>> MotorDoBalanco::LeNotas(std::span<const DefinicaoDoAnexo* const> anexos,
                                                              const ChavesDoBalanco& chavesDaNota) const {
    std::vector<ChaveNota> chavesDasNotas;
    for (const DefinicaoDoAnexo* anexo : anexos)
        if (const std::optional<ChaveNota> chave = ChaveDaNotaDoAnexo(*anexo, chavesDaNota))
            chavesDasNotas.push_back(*chave);
    const std::vector<std::optional<QString>> textos = ::LeNotas(dm_.Conexao(), chavesDasNotas);
    std::map<int, std::optional<QString>> notas;
    for (std::size_t i = 0; i < chavesDasNotas.size(); ++i)
        notas.emplace(chavesDasNotas[i].numero, textos[i]);
    return notas;
}

std::vector<std::optional<Table>> MotorDoBalanco::Guardados::Abre(const Execucao& execucao,
                                                                  const QStringList& nomes) const {
    std::vector<std::optional<Table>> tabelas;
    for (const QString& nome : nomes) {
        const auto documento = documentos.find(nome);
        tabelas.push_back(documento == documentos.end() ? std::nullopt
                                                        : std::optional(execucao.AbreAnexo(documento->second, nome)));
    }
    return tabelas;
}

MotorDoBalanco::Guardados MotorDoBalanco::Le(const QStringList& nomes,
                                             std::map<int, std::optional<QString>> notas) const {
    return {XML_DB_LE(dm_.Conexao(), nomes), std::move(notas)};
}

QStringList MotorDoBalanco::NomesLidos(const DefinicaoDoAnexo& anexo, const QString& entidade) const {
    return anexo.xml == EtapaDoXml::SoEscritor ? QStringList{NomePrincipal(anexo, entidade)}
                                               : NomesDosDocumentos(anexo, entidade);
}

std::vector<lrf::Anexo> MotorDoBalanco::EscreveAnexo(Execucao& execucao, const DefinicaoDoAnexo& anexo,
                                                     const ChavesDoBalanco& chavesDaNota) {
    const DefinicaoDoAnexo* const anexos[] = {&anexo};
    return Escreve(execucao, anexo,
                   Le(NomesLidos(anexo, execucao.chaves.entidadePadrao), LeNotas(anexos, chavesDaNota)));
}

std::vector<lrf::Anexo> MotorDoBalanco::Escreve(Execucao& execucao, const DefinicaoDoAnexo& anexo,
                                                const Guardados& guardados) {
    Documentos documentos;
    if (anexo.nota)
        if (const auto nota = guardados.notas.find(*anexo.nota); nota != guardados.notas.end())
            documentos.nota = TextoDaNota(nota->second);
    LidoPeloEscritor lido{.escreve = anexo.ganchos.escreve,
                          .escreveVarios = anexo.ganchos.escreveVarios,
                          .chaves = execucao.chaves,
                          .nota = documentos.nota};
    if (anexo.xml != EtapaDoXml::SoEscritor) {
        documentos.nomes = NomesDosDocumentos(anexo, execucao.chaves.entidadePadrao);
        lido.nomes = documentos.nomes;
        for (const QString& nome : documentos.nomes) {
            const auto documento = guardados.documentos.find(nome);
            lido.resumos.push_back(
                documento == guardados.documentos.end()
                    ? std::nullopt
                    : std::optional(QCryptographicHash::hash(documento->second, QCryptographicHash::Sha256)));
        }
    }
    const QString numero = QString::fromLatin1(anexo.numero);
    if (const auto escrita = escritas_.find(numero); escrita != escritas_.end() && escrita->second.lido == lido)
        return escrita->second.escritos;
    escritas_.erase(numero);
    lidos_.insert_or_assign(numero, lido);
    documentos.tabelas = guardados.Abre(execucao, documentos.nomes);
    // What the writer does beyond reading what it was given: a query, a message or question, a finding.
    const auto efeitos = [&] {
        return std::tuple(dm_.Conexao().Counts().queries.load(), dm_.Falas(), memoValidacoes.size());
    };
    const auto antes = efeitos();
    std::vector<lrf::Anexo> escritos;
    try {
        if (anexo.ganchos.escreveVarios)
            escritos = anexo.ganchos.escreveVarios(execucao, documentos);
        else if (std::optional<lrf::Anexo> escrito = anexo.ganchos.escreve(execucao, documentos))
            escritos.push_back(std::move(*escrito));
    } catch (const Error& erro) {
        const QString documento = documentos.nomes.isEmpty() ? Legenda(anexo) : documentos.nomes.constFirst();
        throw Error(QString("%1\n%2").arg(documento, QString::fromUtf8(erro.what())));
    }
    if (efeitos() == antes)
        escritas_.emplace(numero, Escrita{std::move(lido), escritos});
    return escritos;
}

std::optional<QByteArray> MotorDoBalanco::GerarXMLBG(PainelDoBalanco& painel, Progress& progress) {
    XmlDoBalanco xml(Codificacao::Latin1, Servidor());
    Execucao execucao = NovaExecucao(progress, chaves);
    painel.Barra(Etapa::Geracao, static_cast<int>(lista_.size()) - 1);
    foraDoArquivo.clear();
    // The copies left as files go first: the store's read below would import them.
    QStringList nomes;
    for (const DefinicaoDoAnexo* anexo : lista_) {
        progress.ThrowIfCancelled();
        QString mensagem;
        if (!DELETE_ARQUIVO_LOCAL(NomeSimples(*anexo, chaves.entidadePadrao), mensagem)) {
            dm_.Mensagem(mensagem, MessageKind::Error);
            return std::nullopt;
        }
        if (anexo->Disponivel() && EntraNoArquivo(*anexo))
            nomes << NomesLidos(*anexo, chaves.entidadePadrao);
    }
    const Guardados guardados = Le(nomes, LeNotas(lista_, chaves));
    for (const DefinicaoDoAnexo* anexo : lista_) {
        const bool seHouver = anexo->SeHouver(chaves.tipoAnexo);
        const auto fora = [&](const QString& documento = {}) {
            if (!seHouver)
                foraDoArquivo << (documento.isEmpty() ? Legenda(*anexo) : Legenda(*anexo) + " - " + documento);
        };
        progress.ThrowIfCancelled();
        const QString principal = NomePrincipal(*anexo, chaves.entidadePadrao);
        painel.Avanca(Etapa::Geracao);
        painel.Rotulo(Etapa::Geracao,
                      "Agregando XML : " + Legenda(*anexo) + " - " + principal + " * => * " + chaves.nomeArquivoBGXML);
        if (!anexo->Disponivel()) {
            fora();
            continue;
        }
        switch (anexo->xml) {
        case EtapaDoXml::NaoEscreve: continue;
        case EtapaDoXml::SoIsolado:
            if (!chaves.Isolado())
                continue;
            [[fallthrough]];
        case EtapaDoXml::Documentos:
            if (!guardados.Existe(principal)) {
                fora();
                // The list said what stage 1 found; the file goes without it.
                painel.MarcaLinha(principal, seHouver ? Situacao::SemInformacao : Situacao::Erro,
                                  seHouver ? kNenhumaInformacao : kDadosIncorretos);
                continue;
            }
            break;
        case EtapaDoXml::SoEscritor:
            // A document of its name, left by an older program, keeps the annex out.
            if (guardados.Existe(principal))
                continue;
            break;
        }
        const QStringList sumidos = Sumidos(*anexo, execucao.chaves, guardados);
        const std::vector<lrf::Anexo> escritos = Escreve(execucao, *anexo, guardados);
        if (escritos.empty()) {
            fora();
            painel.MarcaLinha(principal, Situacao::SemInformacao, kNenhumaInformacao);
        } else if (!sumidos.isEmpty()) {
            for (const QString& sumido : sumidos)
                fora(sumido);
            painel.MarcaLinha(principal, Situacao::Erro, kDadosIncorretos);
        }
        for (const lrf::Anexo& escrito : escritos)
            xml.EscreveAnexo(escrito);
    }
    return xml.Fecha();
}

QStringList MotorDoBalanco::Sumidos(const DefinicaoDoAnexo& anexo, const ChavesDoBalanco& chavesDaExecucao,
                                    const Guardados& guardados) const {
    const auto visto = lidos_.find(QString::fromLatin1(anexo.numero));
    if (visto == lidos_.end() || visto->second.chaves != chavesDaExecucao)
        return {};
    const LidoPeloEscritor& lido = visto->second;
    QStringList sumidos;
    for (qsizetype documento = 0; documento < lido.nomes.size(); ++documento)
        if (lido.resumos.at(static_cast<std::size_t>(documento)) && !guardados.Existe(lido.nomes[documento]))
            sumidos << lido.nomes[documento];
    return sumidos;
}

bool MotorDoBalanco::GravaXMLBG(const QString& pasta, PainelDoBalanco& painel, Progress& progress) {
    try {
        if (pasta.trimmed().isEmpty() || !QDir(pasta).exists())
            throw Error(QString("A pasta %1 não existe.").arg(QDir::toNativeSeparators(pasta)));
        const std::optional<QByteArray> xml = GerarXMLBG(painel, progress);
        if (!xml)
            return false;
        WriteFileSafely(QDir(pasta).filePath(chaves.nomeArquivoBGXML), *xml);
        return true;
    } catch (const Error& erro) {
        dm_.Mensagem(
            "Ocorreu um problema no procedimento Gerar XML para o balanço geral\n" + QString::fromUtf8(erro.what()),
            MessageKind::Error);
        return false;
    }
}

bool MotorDoBalanco::GerarXMLPorUnidade(const QString& pasta, PainelDoBalanco& painelDaRodada, Progress& progress) {
    const auto anexo = std::find_if(tabela_.begin(), tabela_.end(), [](const auto& a) { return a.porUnidade; });
    if (anexo == tabela_.end() || !anexo->Disponivel())
        return false;
    const QString legenda = Legenda(*anexo);
    // Every file takes the note of the run, as the isolated balance of the consolidated code.
    ChavesDoBalanco chavesDaNota = chaves;
    chavesDaNota.tipoBalanco = TipoBalanco::Isolado;
    bool todas = true;
    RodadaCancelavel painel(painelDaRodada, true);
    std::vector<QString> entidades;
    try {
        entidades = dm_.Conexao().Load(db::Sql("SELECT EMPRESA FROM TABEMPRESA ORDER BY EMPRESA"),
                                       [](const db::Row& row) { return row.Text("EMPRESA"); });
        painel.Barra(Etapa::Geracao, static_cast<int>(entidades.size()));
        // The files replace the earlier ones as a set, and only when every entity has been gone through.
        Deliver(pasta, [&](const Delivery& entrega) {
            for (const QString& entidade : entidades) {
                ChavesDoBalanco chavesDaEntidade = chaves;
                chavesDaEntidade.tipoBalanco = TipoBalanco::Isolado;
                chavesDaEntidade.entidadePadrao = CodigoDaEntidade(entidade);
                Execucao execucao = NovaExecucao(progress, chavesDaEntidade, true);
                const QString nome = NomeSimples(*anexo, chavesDaEntidade.entidadePadrao);
                MostraProgressoGeracao(painel, progress, nome, legenda);
                const bool calculado = Calcula(execucao, *anexo, nome);
                if (!calculado)
                    painel.MarcaLinha(nome, Situacao::Erro, kErroNaGeracao);
                QString mensagem;
                if (!DELETE_ARQUIVO_LOCAL(nome, mensagem))
                    throw Error(mensagem);
                if (!calculado) {
                    todas = false;
                    continue;
                }
                // The line says whether the entity got its file: one without lines gets none.
                const std::vector<lrf::Anexo> escritos =
                    Existe(nome) ? EscreveAnexo(execucao, *anexo, chavesDaNota) : std::vector<lrf::Anexo>();
                if (!escritos.empty()) {
                    XmlDoBalanco xml(Codificacao::Utf8, Servidor());
                    for (const lrf::Anexo& escrito : escritos)
                        xml.EscreveAnexo(escrito);
                    WriteFileSafely(
                        entrega.Path("BG_TCE_CONSOLIDADO_UG_XML08_" + chavesDaEntidade.entidadePadrao + ".XML"),
                        xml.Fecha());
                }
                painel.MarcaLinha(nome, escritos.empty() ? Situacao::SemInformacao : Situacao::Sucesso,
                                  escritos.empty() ? kNenhumaInformacao : kSucesso);
            }
        });
    } catch (const Error& erro) {
        dm_.Mensagem(QString::fromUtf8(erro.what()), MessageKind::Error);
        return false;
    } catch (const Cancelled&) {
        std::vector<std::pair<QString, QString>> seguintes;
        for (const QString& entidade : entidades)
            seguintes.emplace_back(NomeSimples(*anexo, CodigoDaEntidade(entidade)), legenda);
        painel.Cancelada(seguintes);
        throw;
    }
    return todas;
}

bool MotorDoBalanco::DELETE_ARQUIVO_LOCAL(const QString& arquivo, QString& mensagem) const {
    QStringList nomes;
    const bool deGrupo = std::any_of(tabela_.begin(), tabela_.end(), [&](const DefinicaoDoAnexo& anexo) {
        return anexo.grupos > 0 && arquivo.contains(QString("XML_%1").arg(QLatin1String(anexo.numero)));
    });
    if (deGrupo)
        for (const DefinicaoDoAnexo& anexo : tabela_)
            if (anexo.grupos > 0)
                nomes << NomesDosDocumentos(anexo, chaves.entidadePadrao);
    nomes << arquivo;
    try {
        const Configuracao& configuracao = dm_.Config();
        const QStringList pastas{QCoreApplication::applicationDirPath(), configuracao.RetornaCaminho(Pasta::Documentos),
                                 configuracao.RetornaCaminho(Pasta::Programa)};
        for (const QString& pasta : pastas) {
            for (const QString& nome : nomes) {
                const QString caminho = QDir(pasta).filePath(nome);
                if (QFile::exists(caminho) && !QFile::remove(caminho))
                    throw Error(QString("O arquivo %1 não pôde ser apagado.").arg(QDir::toNativeSeparators(caminho)));
            }
        }
    } catch (const Error& erro) {
        mensagem =
            "Ocorreu um problema no procedimento XML_DB_DELETE - Arquivos locais.\n" + QString::fromUtf8(erro.what());
        return false;
    }
    return true;
}

} // namespace general_balance
