#include "tests/sicom/entrega.h"

#include "platform/files/file_io.h"
#include "platform/values/windows1252.h"
#include "sicom/generation/remessa.h"

namespace test {
namespace {

std::optional<QStringList> Escolha(const QStringList& arquivos) {
    return arquivos.isEmpty() ? std::nullopt : std::optional(arquivos);
}

} // namespace

Entrega::Entrega(Suite& suite, sicom::Pedido pedido) : gerador_(suite.Dm()) {
    if (pedido.caminho.isEmpty())
        pedido.caminho = suite.Output();
    sicom::Acompanhamento ninguem;
    desfecho_ = gerador_.Gera_arquivos(pedido, suite.progress, ninguem);

    const sicom::Remessa remessa(suite.Dm(), pedido.entidade, pedido.mes);
    for (const sicom::Leiaute& leiaute : sicom::Leiautes(pedido.tipo)) {
        const QString nome = sicom::NomeDoArquivo(leiaute, remessa);
        if (std::ranges::count(Arquivos(), nome, &sicom::ArquivoGerado::nome) > 0)
            registros_[leiaute.codigo] = Le(QDir(pedido.caminho).filePath(nome), nome, leiaute.brancos);
    }
}

std::vector<Registro> Entrega::Le(const QString& caminho, const QString& nome, int brancos) const {
    QStringList linhas = FromWindows1252(ReadWholeFile(caminho)).split("\r\n");
    EXPECT_EQ(linhas.takeLast(), "") << qPrintable(nome) << " must end in CR LF";

    std::vector<Registro> registros;
    for (const QString& linha : linhas) {
        const int numero = static_cast<int>(registros.size()) + 1;
        const Registro& registro = registros.emplace_back(Registro{linha});
        const auto acusaALinha = [&](const sicom::Ocorrencia& erro) {
            return erro.arquivo == nome && erro.linha == numero;
        };
        const bool comprimentoCerto = brancos == 0 || linha.size() == brancos + 8 ||
                                      (linha.size() > brancos + 8 && std::ranges::any_of(Ocorrencias(), acusaALinha));
        if (!comprimentoCerto || registro.Sequencia() != numero || linha.contains(u'\r') || linha.contains(u'\n')) {
            ADD_FAILURE() << qPrintable(nome) << ", line " << numero << " of " << linha.size()
                          << " columns: " << qPrintable(linha);
            return registros;
        }
    }
    if (brancos > 0) {
        EXPECT_EQ(registros.at(registros.size() - 1).Resumo(), "99") << qPrintable(nome);
        registros.pop_back();
    }
    return registros;
}

QStringList Entrega::Erros() const {
    QStringList codigos;
    for (const sicom::Ocorrencia& ocorrencia : Ocorrencias())
        codigos.append(ocorrencia.erro);
    return codigos;
}

std::vector<Registro> Entrega::Registros(const QString& codigo, int tipo) const {
    std::vector<Registro> registros = Registros(codigo);
    std::erase_if(registros, [&](const Registro& registro) { return registro.Tipo() != tipo; });
    return registros;
}

std::vector<int> Entrega::Tipos(const QString& codigo) const {
    std::vector<int> tipos;
    for (const Registro& registro : Registros(codigo))
        tipos.push_back(registro.Tipo());
    return tipos;
}

QStringList Entrega::Resumos(const QString& codigo, int tipo) const {
    QStringList resumos;
    for (const Registro& registro : Registros(codigo, tipo))
        resumos.append(registro.Resumo());
    return resumos;
}

Currency Entrega::Soma(const QString& codigo, int tipo, int coluna, int largura) const {
    return Sum(Registros(codigo, tipo), [&](const Registro& registro) { return registro.Valor(coluna, largura); });
}

Entrega Mensal(Suite& suite, int entidade, int mes, const QStringList& arquivos) {
    return {suite, {.entidade = entidade, .mes = mes, .zipar = false, .arquivos = Escolha(arquivos)}};
}

Entrega Anual(Suite& suite, const QStringList& arquivos) {
    return {suite, {.tipo = sicom::TipoArq::LOA, .entidade = 1, .zipar = false, .arquivos = Escolha(arquivos)}};
}

} // namespace test
