#include "general_balance/comandos.h"

#include "core/dm.h"
#include "core/document_store.h"
#include "core/util/text.h"
#include "general_balance/dados.h"
#include "general_balance/relatorios/relatorios.h"
#include "platform/base/error.h"
#include "platform/base/progress.h"
#include "platform/db/connection.h"
#include "platform/files/file_io.h"

#include <QDir>
#include <QFileInfo>

#include <set>

namespace general_balance {
namespace {

// The blocks quote the statements that found nothing, as the accountants' support expects to read them.
constexpr auto kSqlDoEncerramento = "select first 1 datae from condia_tce where (IE=34) AND INCORPA IS NULL";
constexpr auto kSqlDaTabelaFinal = "select RDB$RELATION_NAME FROM RDB$RELATIONS WHERE RDB$RELATION_NAME='FINAL'";
constexpr auto kSqlDoFinal = "SELECT * FROM FINAL";
constexpr auto kDiarioNaoFinalizado = "Anexos do Balanço - Diário não esta finalizado!!!";
constexpr auto kCaminhoDoValidador = "/econtas/modelo2/modelos.tcms";

QString FaltaUnidadeGestora(const QString& codigo) {
    return "Empresa : " + codigo +
           "\nNão foi informado o código da Unidade Gestora \nacesse módulo contas => "
           "Cadastros auxiliares => 13 - Entidades contábeis => Campo (Código Local TCE)";
}

QString FaltaTipoDaUnidade(const QString& codigo) {
    return "Empresa : " + codigo +
           "\nNão foi informado o tipo U.G. para balanço geral \nacesse módulo TCE-MS => "
           "Sicom => Configurações => Campo tipo U.G. para balanço geral";
}

} // namespace

std::optional<QString> RecusaDaEntidade(const std::optional<DadosDaEmpresa>& dados, const QString& codigo) {
    if (!dados || dados->nome.trimmed().isEmpty())
        return "Empresa informada " + codigo + ", não existe";
    if (dados->codloTce.trimmed().isEmpty())
        return FaltaUnidadeGestora(codigo);
    if (dados->tipoTce2.trimmed().isEmpty())
        return FaltaTipoDaUnidade(codigo);
    return std::nullopt;
}

bool GuardadoComLinhas(db::Connection& conexao, const QStringList& documentos) {
    for (const auto& [nome, bytes] : XML_DB_LE(conexao, documentos))
        if (!XML_DB_ABRE(bytes, nome).IsEmpty())
            return true;
    return false;
}

bool ComandosDoBalanco::Existe(const char* sql) const {
    return dm_.Conexao().Exists(db::Sql(sql));
}

QString ComandosDoBalanco::TituloDoDiario() const {
    const QString inicio =
        QString("Geração do XML do balanço geral da transparência : Exercício : %1 - ").arg(motor_.chaves.exercicio);
    if (Existe(kSqlDaTabelaFinal)) {
        const auto datas = dm_.Conexao().Load(db::Sql("SELECT DATA FROM FINAL"),
                                              [](const db::Row& linha) { return linha.Text("DATA"); });
        if (!datas.empty())
            return inicio + "Diário finalizado em " + datas.front();
    }
    return inicio + "Diário não finalizado";
}

void ComandosDoBalanco::Bloco(const QStringList& linhas) {
    motor_.memoValidacoes << LinhaDeSeparacao() << linhas.join(u'\n') << LinhaDeSeparacao();
}

bool ComandosDoBalanco::ValidarPreRequisitos(const QString& entidade, const QString& pasta) {
    const qsizetype antes = motor_.memoValidacoes.size();
    if (motor_.chaves.Isolado()) {
        if (entidade.trimmed().isEmpty()) {
            Bloco({"Entidade não foi informada"});
        } else if (const std::optional<QString> recusa = RecusaDaEntidade(GetDadosEmpresa(dm_, entidade), entidade)) {
            dm_.Mensagem(*recusa, MessageKind::Warning);
            return false;
        }
    }

    const QString caminho = pasta.trimmed();
    if (caminho.isEmpty()) {
        Bloco({"Caminho de geração do arquivo (BG_TCE_ANUAL.xml), não foi informado"});
    } else if (const QFileInfo folder(caminho); !folder.isDir() || !folder.isWritable()) {
        Bloco({"Diretório " + caminho + " não encontrado ou inacessível!"});
    }

    motor_.chaves.diarioFechado = Existe(kSqlDoEncerramento);
    if (!motor_.chaves.diarioFechado)
        Bloco({kSqlDoEncerramento,
               "Não existem lançamentos de finalização do diário! Portanto não é possível calcular os anexos!"});
    // Without the table the diary counts as not closed: both blocks, and no statement on a table that is not there.
    const bool temFinal = Existe(kSqlDaTabelaFinal);
    if (!temFinal)
        Bloco({kSqlDaTabelaFinal, kDiarioNaoFinalizado});
    if (!temFinal || !Existe(kSqlDoFinal))
        Bloco({kSqlDoFinal, kDiarioNaoFinalizado});
    return motor_.memoValidacoes.size() == antes;
}

GeracaoDosAnexos ComandosDoBalanco::GerarAnexos(bool porUnidade, const QString& pasta, PainelDoBalanco& painel,
                                                Progress& progress) {
    if (const std::optional<QString> recusa = motor_.RecusaDoAmparoLegal()) {
        dm_.Mensagem(*recusa, MessageKind::Information);
        return {.recusada = true};
    }
    motor_.memoValidacoes.clear();
    motor_.memoValidacoesXML35.clear();
    motor_.xmlInvalido.clear();
    GeracaoDosAnexos geracao;
    geracao.gerados =
        porUnidade ? motor_.GerarXMLPorUnidade(pasta, painel, progress) : motor_.GerarXML(painel, progress);
    geracao.achados = motor_.memoValidacoes;
    motor_.ValidarGeracaoXML(painel, progress);
    return geracao;
}

std::vector<std::pair<const DefinicaoDoAnexo*, QString>> ComandosDoBalanco::DocumentosDoResgate() const {
    std::vector<std::pair<const DefinicaoDoAnexo*, QString>> documentos;
    for (const DefinicaoDoAnexo* anexo : motor_.Lista())
        if (anexo->geracao != EtapaDeGeracao::Nenhuma)
            documentos.emplace_back(anexo, NomePrincipal(*anexo, motor_.chaves.entidadePadrao));
    return documentos;
}

void ComandosDoBalanco::Resgatar(PainelDoBalanco& painel, Progress& progress) {
    motor_.memoValidacoes.clear();
    painel.Rotulo(Etapa::Geracao, "Resgatando XML....");
    const auto documentos = DocumentosDoResgate();
    painel.Barra(Etapa::Geracao, static_cast<int>(documentos.size()));
    motor_.Atualiza_Arquivo_Digitado(documentos, painel, progress);
}

void ComandosDoBalanco::Validar(PainelDoBalanco& painel, Progress& progress) {
    motor_.memoValidacoes.clear();
    motor_.memoValidacoesXML35.clear();
    motor_.xmlInvalido.clear();
    motor_.ValidarGeracaoXML(painel, progress);
    const QStringList faltantes = motor_.xmlInvalido;
    motor_.ValidarDadosXML(painel, progress);
    // The content checks start their own list; what was missing stays invalid.
    for (const QString& nome : faltantes)
        if (!motor_.xmlInvalido.contains(nome))
            motor_.xmlInvalido << nome;
    motor_.xmlInvalido.sort();
}

std::optional<StatusDaLinha> ComandosDoBalanco::StatusAposValidacao(const QString& documento) const {
    if (motor_.xmlInvalido.isEmpty())
        return std::nullopt;
    const DefinicaoDoAnexo* anexo = nullptr;
    for (const DefinicaoDoAnexo* listado : motor_.Lista())
        if (NomesDosDocumentos(*listado, motor_.chaves.entidadePadrao).contains(documento))
            anexo = listado;
    if (!anexo || anexo->contagem || anexo->geracao == EtapaDeGeracao::Nenhuma || !anexo->Disponivel())
        return std::nullopt;
    if (motor_.xmlInvalido.contains(documento))
        return StatusDaLinha{Situacao::Erro, kDadosIncorretos};
    // A document emptied on the typing page is stored, and delivers nothing; a damaged one cannot be written.
    try {
        if (GuardadoComLinhas(dm_.Conexao(), {documento}))
            return StatusDaLinha{Situacao::Sucesso, kSucesso};
    } catch (const Error&) {
        return StatusDaLinha{Situacao::Erro, kDadosIncorretos};
    }
    if (!anexo->SeHouver(motor_.chaves.tipoAnexo))
        return StatusDaLinha{Situacao::Erro, kDadosIncorretos};
    return StatusDaLinha{Situacao::SemInformacao, kNenhumaInformacao};
}

ResumoDaLista ComandosDoBalanco::Resumo(std::span<const PainelGravado::Linha> linhas) const {
    QStringList emErro;
    for (const PainelGravado::Linha& linha : linhas)
        if (linha.situacao == Situacao::Erro)
            emErro << linha.documento;
    const std::set<QString> guardados =
        emErro.isEmpty() ? std::set<QString>() : XML_DB_EXISTENTES(dm_.Conexao(), emErro);
    const auto anexoDe = [&](const QString& documento) -> const DefinicaoDoAnexo* {
        for (const DefinicaoDoAnexo* anexo : motor_.Lista())
            if (NomesDosDocumentos(*anexo, motor_.chaves.entidadePadrao).contains(documento))
                return anexo;
        return nullptr;
    };
    ResumoDaLista resumo;
    resumo.total = static_cast<int>(linhas.size());
    for (const PainelGravado::Linha& linha : linhas) {
        switch (linha.situacao) {
        case Situacao::Sucesso: break;
        case Situacao::Erro:
            // A document found invalid, or one whose writer failed, is there and wrong; one not stored is missing.
            (linha.texto == kDadosIncorretos && !guardados.contains(linha.documento) ? resumo.faltantes
                                                                                     : resumo.incorretos)
                << linha.legenda;
            break;
        case Situacao::SemInformacao:
            // Nothing is whole for an annex that may have nothing; the file lacks any other.
            if (linha.texto == kNenhumaInformacao)
                if (const DefinicaoDoAnexo* anexo = anexoDe(linha.documento);
                    !anexo || anexo->opcional || anexo->SeHouver(motor_.chaves.tipoAnexo))
                    break;
            resumo.faltantes << linha.legenda;
            break;
        case Situacao::Executando:
        case Situacao::NaoInformado: resumo.faltantes << linha.legenda; break;
        }
    }
    return resumo;
}

namespace {

constexpr auto kVerifiqueAsValidacoes =
    "Verifique na aba validações as inconsistências apresentadas, caso queira gerar o arquivo mesmo com as "
    "inconsistências apresentadas, clique no botão Gerar XML BG na aba Geração de arquivos";

} // namespace

QString ComandosDoBalanco::MensagemFimGeracao(const ResumoDaLista& resumo, FimDoComando comando) const {
    if (resumo.Inteira()) {
        if (motor_.memoValidacoes.isEmpty())
            return "Atenção. XMLs individuais dos anexos gerados com sucesso! \nClique no botão Gerar XML BG!";
        return QString("Atenção. XMLs individuais dos anexos gerados! \n\n") + kVerifiqueAsValidacoes;
    }
    QString texto = QString("Atenção. XMLs individuais dos anexos %1: %2 de %3 anexos da lista.\n\n")
                        .arg(comando == FimDoComando::Resgate ? "resgatados" : "gerados")
                        .arg(resumo.Inteiros())
                        .arg(resumo.total);
    if (!resumo.faltantes.isEmpty())
        texto += Nomeados("Não gerados ou sem informação", resumo.faltantes) + "\n";
    if (!resumo.incorretos.isEmpty())
        texto += Nomeados("Com dados incorretos", resumo.incorretos) + "\n";
    return texto + (motor_.memoValidacoes.isEmpty()
                        ? QString("Gere ou digite esses anexos e valide-os antes de clicar no botão Gerar XML BG.")
                        : QString(kVerifiqueAsValidacoes));
}

QString ComandosDoBalanco::RotuloDaValidacao(const ResumoDaLista& resumo) const {
    if (!motor_.memoValidacoes.isEmpty())
        return "Validação concluída: veja as inconsistências na aba Validações.";
    if (!resumo.Inteira())
        return QString("Validação concluída: %1 anexo(s) da lista faltam ou estão incorretos.").arg(resumo.Erros());
    return "Validação concluída: nenhuma inconsistência.";
}

QString ComandosDoBalanco::EnderecoDoValidador() const {
    return "https://" + motor_.Servidor() + kCaminhoDoValidador;
}

QString ComandosDoBalanco::MensagemFimPorUnidade(const QString& pasta,
                                                 std::span<const PainelGravado::Linha> linhas) const {
    const QString arquivos =
        QDir::toNativeSeparators(QDir(pasta.trimmed()).filePath("BG_TCE_CONSOLIDADO_UG_XML08_?.XML"));
    QStringList semArquivo;
    for (const PainelGravado::Linha& linha : linhas)
        if (linha.situacao == Situacao::SemInformacao)
            semArquivo << linha.documento;
    if (semArquivo.isEmpty())
        return "Processo concluído , acesse o link \n" + EnderecoDoValidador() +
               "\ne submeta o arquivo de cada UG : \n" + arquivos + "\n para validação";
    return QString("Atenção. Arquivos por unidade gestora gerados para %1 de %2 entidades : \n%3\n\n")
               .arg(linhas.size() - semArquivo.size())
               .arg(linhas.size())
               .arg(arquivos) +
           Nomeados("Sem arquivo, por não terem informação", semArquivo) + "\nAcesse o link \n" +
           EnderecoDoValidador() + "\ne submeta o arquivo de cada UG que o tem para validação";
}

QString ComandosDoBalanco::MensagemFimXML(const QString& pasta, const ResumoDaLista& resumo) const {
    const QString arquivo = QDir::toNativeSeparators(CaminhoDoArquivo(pasta));
    if (!motor_.foraDoArquivo.isEmpty())
        return "Atenção. O arquivo \n" + arquivo +
               "\nfoi gerado sem os anexos abaixo, que não foram gerados ou não têm informação:\n\n" +
               motor_.foraDoArquivo.join(u'\n') +
               "\n\nGere esses anexos e clique novamente em Gerar XML BG antes de submeter o arquivo.";
    if (!resumo.Inteira())
        return "Atenção. O arquivo \n" + arquivo + "\nfoi gerado com anexos que a lista aponta com erro.\n\n" +
               Nomeados("Faltam ou estão incorretos", resumo.faltantes + resumo.incorretos) +
               "\nVerifique-os na aba validações antes de submeter o arquivo em \n" + EnderecoDoValidador();
    return "Processo concluído , acesse o link \n" + EnderecoDoValidador() + "\ne submeta o arquivo : \n" + arquivo +
           "\n para validação";
}

void ComandosDoBalanco::ImprimirValidacoes(const QString& ug) const {
    if (motor_.memoValidacoes.isEmpty())
        return;
    ImprimeInconsistencias(dm_, motor_.chaves, motor_.memoValidacoes.join(u'\n').split(u'\n'), ug);
}

QString ComandosDoBalanco::CaminhoDoArquivo(const QString& pasta) const {
    return QDir(pasta.trimmed()).filePath(motor_.chaves.nomeArquivoBGXML);
}

bool ComandosDoBalanco::GravarXMLBG(const QString& pasta, PainelDoBalanco& painel, Progress& progress) {
    const std::optional<QByteArray> xml = motor_.GerarXMLBG(painel, progress);
    if (!xml)
        return false;
    progress.ThrowIfCancelled();
    WriteFileSafely(CaminhoDoArquivo(pasta), *xml);
    return true;
}

} // namespace general_balance
