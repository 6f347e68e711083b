#include "sicom/settings/configuracoes/especificacao_receita.h"

#include "core/util/text.h"
#include "platform/base/error.h"
#include "platform/files/file_io.h"
#include "platform/table/data_packet.h"

#include <array>

namespace sicom {
namespace {

Table Nova() {
    return Table({{"Codigo", FieldType::Text, 20},
                  {"Especificacao", FieldType::Text, 300},
                  {"Tipo", FieldType::Text, 20},
                  {"Superior", FieldType::Text, 20}});
}

// A code's level is told by its trailing zeros: 11000000 is of level 2 among eight digits.
int Nivel(const QString& codigo) {
    const std::vector<int> inicios =
        codigo.size() == 9 ? std::vector<int>{1, 2, 3, 4, 5, 7, 8} : std::vector<int>{1, 2, 3, 4, 6, 7};
    for (int nivel = 0; nivel < std::ssize(inicios); ++nivel) {
        const QString resto = codigo.mid(inicios[static_cast<size_t>(nivel)]);
        if (!resto.isEmpty() && resto.count(u'0') == resto.size())
            return nivel + 1;
    }
    return static_cast<int>(inicios.size()) + 1;
}

// The last code seen at each level: a code's parent is the one of the level above it.
class Superiores {
public:
    QString De(const QString& codigo) {
        const int nivel = Nivel(codigo);
        const QString superior = nivel > 1 ? ultimos_[static_cast<size_t>(nivel - 2)] : QString();
        for (size_t abaixo = static_cast<size_t>(nivel - 1); abaixo < ultimos_.size(); ++abaixo)
            ultimos_[abaixo].clear();
        // Where the sheet lists each code after its parents, the first empty slot is the code's own level.
        for (QString& ultimo : ultimos_) {
            if (ultimo.isEmpty()) {
                ultimo = codigo;
                break;
            }
        }
        return superior;
    }

private:
    std::array<QString, 8> ultimos_;
};

struct Folha {
    int limite;
    bool antepoe9;
    // Which codes the sheet contributes.
    bool (*aceita)(const QString& codigo);
};

const Folha kFolhas[] = {
    {1992, false, [](const QString& codigo) { return !codigo.startsWith(u'9'); }},
    {641, true, [](const QString&) { return true; }},
    {123, false, [](const QString& codigo) { return codigo.startsWith(u'9'); }},
};

} // namespace

Table EspecificacaoDaPlanilha(const std::vector<Worksheet>& planilhas, Progress& progresso) {
    if (planilhas.size() < std::size(kFolhas))
        throw Error(QString("A planilha deve ter %1 abas; esta tem %2.").arg(std::size(kFolhas)).arg(planilhas.size()));
    Table especificacao = Nova();
    for (size_t indice = 0; indice < std::size(kFolhas); ++indice) {
        const Folha& folha = kFolhas[indice];
        const Worksheet& planilha = planilhas[indice];
        Superiores superiores;
        const int linhas = std::min(folha.limite, planilha.RowCount());
        const int anteriores = especificacao.RowCount();
        for (int linha = 1; linha <= folha.limite; ++linha) {
            const QString celula = planilha.Cell(linha, 1).Text().trimmed();
            if (celula.isEmpty())
                break;
            const QString codigo = (folha.antepoe9 ? "9" : "") + QString(celula).remove(u'.');
            if (!folha.aceita(codigo))
                continue;
            const QString nome = planilha.Cell(linha, 2).Text().trimmed();
            especificacao.Append(
                {{"Codigo", codigo},
                 {"Especificacao", nome},
                 {"Tipo", planilha.Cell(linha, 3).Text().trimmed() == u"Não" ? "Sintética" : "Analítica"},
                 {"Superior", superiores.De(codigo)}});
            progresso.Begin(codigo + " - " + nome, linhas, linha);
        }
        // A sheet that gives nothing is not the court's, or begins below its first row: its codes would be missing.
        if (especificacao.RowCount() == anteriores)
            throw Error(QString("A aba %1 (%2) não tem nenhum código a partir da linha 1: nenhum arquivo foi gravado.")
                            .arg(indice + 1)
                            .arg(planilha.Name()));
    }
    return especificacao;
}

Table EspecificacaoDoTexto(const QString& texto) {
    Table especificacao = Nova();
    for (int numero = 1; const QString& linha : texto.split(u'\n')) {
        const QString lida = QString(linha).remove(u'\r');
        if (!lida.trimmed().isEmpty()) {
            const QStringList campos = lida.split(u'|');
            if (campos.size() < 5)
                throw Error(QString("A linha %1 não tem os cinco campos separados por \"|\".").arg(numero));
            especificacao.Append({{"Codigo", SoNumeros(campos[1])},
                                  {"Superior", SoNumeros(campos[2])},
                                  {"Tipo", campos[3]},
                                  {"Especificacao", campos[4]}});
        }
        ++numero;
    }
    if (especificacao.IsEmpty())
        throw Error("O arquivo não tem nenhuma receita: nenhum arquivo foi gravado.");
    return especificacao;
}

void GravaEspecificacao(const Table& especificacao, const QString& caminho) {
    WriteFileSafely(caminho, WriteDataPacket(especificacao));
}

} // namespace sicom
