#include "op_fr/fiscalizacao/tabela_do_tribunal.h"

#include "core/util/text.h"
#include "platform/base/error.h"
#include "platform/files/file_io.h"
#include "platform/table/data_packet.h"

#include <QDir>
#include <QHash>

namespace op_fr {
namespace {

constexpr int kTamanhoDaDescricao = 100;

} // namespace

QString ChaveDaLinha(const QString& descricao) {
    const auto codigoTermina = [&](int tamanho) { return descricao.mid(tamanho, 3) == " - "; };
    const bool transferenciaCorrente = descricao.startsWith("1.7.1.8.99.1.1.");
    const bool transferenciaDeCapital = descricao.startsWith("2.4.1.8.99.1.1.");
    int tamanho = 16;
    if (descricao.mid(14, 1) == " ")
        tamanho = 14;
    else if (transferenciaCorrente && codigoTermina(17))
        tamanho = 17;
    else if ((transferenciaCorrente || transferenciaDeCapital) && codigoTermina(20))
        tamanho = 20;
    return SoNumeros(descricao.left(tamanho));
}

QString ChaveDaReceita(const QString& codigo) {
    const auto subdivide = [&](const QString& base) { return codigo.startsWith(base) && codigo != base + ".00"; };
    const int digitos = codigo.startsWith('9') ? 9 : subdivide("1718.99.1.1") || subdivide("2418.99.1.1") ? 12 : 8;
    return SoNumeros(codigo).left(digitos);
}

std::vector<LinhaDoTribunal> CarregaTabelaDoTribunal(const QString& arquivo) {
    const QString nome = QDir::toNativeSeparators(arquivo);
    const Table tabela = ReadDataPacket(ReadWholeFile(arquivo), nome);
    if (tabela.IsEmpty() || !tabela.Fields().Find("NUMERO") || !tabela.Fields().Find("DESCRICAO"))
        throw Error(QString("O arquivo \"%1\" não contém a tabela de receitas do Tribunal.").arg(nome));

    std::vector<LinhaDoTribunal> linhas;
    for (const Row& linha : tabela)
        linhas.push_back({linha.Int("NUMERO"), linha.Text("DESCRICAO").left(kTamanhoDaDescricao), {}});
    return linhas;
}

void Preenche(std::vector<LinhaDoTribunal>& linhas, const std::vector<NivelArrecadado>& receitas) {
    // Backwards, so that of two lines with one key the first stays.
    QHash<QString, Arrecadacao*> porChave;
    for (LinhaDoTribunal& linha : std::views::reverse(linhas))
        porChave[ChaveDaLinha(linha.descricao)] = &linha.valores;
    const auto atribui = [&](const QString& chave, const Arrecadacao& valores) {
        if (Arrecadacao* linha = porChave.value(chave))
            *linha = valores;
    };
    const auto soma = [&](const QStringList& chaves) {
        Arrecadacao total;
        for (const QString& chave : chaves) {
            if (const Arrecadacao* linha = porChave.value(chave))
                total += *linha;
        }
        return total;
    };

    // The last row of a key wins: adding them would count twice a code that is reached at two levels.
    for (const NivelArrecadado& receita : receitas)
        atribui(ChaveDaReceita(receita.codigo), receita.valores);

    atribui(kChaveDasDeducoes, soma(kChavesDasDeducoes));
    Arrecadacao total = soma(kChavesDoTotal);
    total += -soma({kChaveDasDeducoes});
    if (const auto linha = std::ranges::find(linhas, kLinhaDoTotal, &LinhaDoTribunal::numero); linha != linhas.end())
        linha->valores = total;
}

} // namespace op_fr
