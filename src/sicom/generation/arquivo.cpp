#include "sicom/generation/arquivo.h"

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
}

void Arquivo::Preve(std::size_t registros) {
    relato_.progresso.Begin(QString("Gerando o Arquivo \"%1\" ").arg(nome_), static_cast<qint64>(registros));
}

void Arquivo::EscreveLinha(int tipo, std::initializer_list<Campo> campos) {
    relato_.progresso.Advance();
    const Campo linha = Junta({N(2, tipo), Junta(campos), N(6, seq_), {"\r\n"}});
    if (!linha.excedente.isEmpty())
        RegistraExcesso(tipo, linha.excedente);
    arquivo_.Write(linha.bytes);
    bytes_ += linha.bytes.size();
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

void Arquivo::RegistraEstouro(const QString& onde) {
    RegistraErro({codigoDoExcesso_, "Valor fora dos limites",
                  "Um valor lido para o registro seguinte ao %1 não cabe em nenhum campo: %2. O arquivo terminou nele",
                  "Corrija esse valor no cadastro de origem e gere o arquivo novamente"},
                 {QString::number(seq_ - 1), QString(onde).replace(u'\n', u' ')});
}

ArquivoGerado Arquivo::FechaArquivo(int brancos, QDate hoje) {
    const bool vazio = seq_ == 1;
    if (brancos > 0)
        EscreveLinha(kTrailer, {Brancos(brancos)});
    arquivo_.Commit();
    relato_.progresso.ThrowIfCancelled();

    // The list has always counted an empty file as one line.
    ArquivoGerado gerado{nome_, Situacao::ComSucesso, std::max(1, seq_ - 1), hoje, bytes_};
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

} // namespace sicom
