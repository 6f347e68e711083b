#include "sicom/generation/arquivo.h"

#include "platform/base/error.h"

#include <QDir>
#include <QFileInfo>

namespace sicom {
namespace {

constexpr int kTrailer = 99;

} // namespace

Arquivo::Arquivo(const QString& caminho, QString codigoDoExcesso, Relato relato)
    : arquivo_(caminho),
      nome_(QFileInfo(caminho).fileName()),
      codigoDoExcesso_(std::move(codigoDoExcesso)),
      relato_(relato) {
    Preve(0);
    arquivo_.remove();
    if (!arquivo_.open(QFile::WriteOnly))
        Falha();
}

void Arquivo::Preve(std::size_t registros) {
    relato_.progresso.Begin(QString("Gerando o Arquivo \"%1\" ").arg(nome_), static_cast<qint64>(registros));
}

void Arquivo::EscreveLinha(int tipo, std::initializer_list<Campo> campos) {
    relato_.progresso.Advance();
    const Campo linha = Junta({N(2, tipo), Junta(campos), N(6, seq_), {"\r\n"}});
    if (!linha.excedente.isEmpty())
        RegistraExcesso(tipo, linha.excedente);
    if (arquivo_.write(linha.bytes) != linha.bytes.size())
        Falha();
    ++seq_;
}

void Arquivo::RegistraErro(const Verificacao& verificacao, const QStringList& dados) {
    relato_.log.Registra(verificacao, dados, nome_, seq_);
    if (verificacao.tipo == TipoErro::Advertencia) {
        advertido_ = true;
        return;
    }
    ++erros_;
    relato_.acompanhamento.Errou(relato_.log.ErrosGeral());
}

void Arquivo::RegistraExcesso(int tipo, const QString& valor) {
    RegistraErro({codigoDoExcesso_, "Valor maior que o campo",
                  "O valor %1 não cabe no seu campo do registro %2, e a linha ficou maior que o layout",
                  "Corrija esse valor no cadastro de origem e gere o arquivo novamente"},
                 {valor, QString::number(tipo)});
}

ArquivoGerado Arquivo::FechaArquivo(int brancos, QDate hoje) {
    const bool vazio = seq_ == 1;
    if (brancos > 0)
        EscreveLinha(kTrailer, {Brancos(brancos)});
    if (!arquivo_.flush())
        Falha();
    arquivo_.close();
    relato_.progresso.ThrowIfCancelled();

    // The list has always counted an empty file as one line.
    ArquivoGerado gerado{nome_, Situacao::ComSucesso, std::max(1, seq_ - 1), hoje, arquivo_.size()};
    if (erros_ > 0) {
        gerado.situacao = Situacao::DadosIncorretos;
        gerado.status = QString("%1 ERROS!").arg(erros_);
    } else if (advertido_) {
        gerado.situacao = Situacao::ComAdvertencia;
        gerado.status = "COM ADVERTÊNCIA!";
    }
    if (vazio && brancos > 0)
        gerado.situacao = Situacao::NenhumaInformacao;
    return gerado;
}

void Arquivo::Falha() const {
    throw Error(QString("Não foi possível gravar o arquivo %1.\nVerifique a permissão da pasta e o espaço no disco.")
                    .arg(QDir::toNativeSeparators(arquivo_.fileName())));
}

} // namespace sicom
