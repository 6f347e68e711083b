// Annex 08, Lei 4.320 annex 11 on the court's worksheet of expense by nature: every budget sheet's authorised,
// committed and difference added into the line of its element and into those of its modality, group and category,
// with the total of the categories and the reserve.
#include "core/util/text.h"
#include "general_balance/anexos/catalogo_da_despesa.h"
#include "general_balance/anexos/despesa_autorizada.h"
#include "general_balance/anexos/familia.h"
#include "general_balance/anexos/modulos.h"
#include "general_balance/execucao.h"

#include <set>

namespace general_balance {
namespace {

constexpr CampoDoAnexo kCampos[] = {
    {"LINHA_NUMERO", FieldType::Integer},      {"LINHA_CATEGORIA", FieldType::Text, 20},
    {"LINHA_DESCRICAO", FieldType::Text, 100}, {"LINHA_VALOR1", FieldType::Money},
    {"LINHA_VALOR2", FieldType::Money},        {"LINHA_VALOR3", FieldType::Money},
    {"LINHA_VALOR4", FieldType::Money},        {"LINHA_VALOR5", FieldType::Money},
};
constexpr const char* kOrdem[] = {"LINHA_NUMERO"};
// The text and five values.
constexpr std::span<const CelulaDoAnexo> kCelulas(kDescricaoEValores, 6);
// The stored header says 11, the legal annex's number; the file numbers it 8.
constexpr DescritorDoAnexo kAnexo08{.numero = "08",
                                    .numeroXml = 8,
                                    .campos = kCampos,
                                    .ordem = kOrdem,
                                    .grupos = RegraDeGrupo::GrupoUnico,
                                    .celulas = kCelulas};

constexpr const char* kColunas[] = {"LINHA_VALOR1", "LINHA_VALOR2", "LINHA_VALOR3", "LINHA_VALOR4", "LINHA_VALOR5"};
// The lines whose sum is the total: the two categories and the reserve's element.
constexpr const char* kChavesDoTotal[] = {"30000000", "40000000", "99999900"};
// The message lists at most this many classifications.
constexpr int kNaoEncontradasListadas = 50;

// The worksheet's lines of the exercise, at zero, looked up by key.
class LinhasDaPlanilha {
public:
    LinhasDaPlanilha(int exercicio, int entidade) : linhas_(DocumentoVazio(kAnexo08)) {
        const std::optional<CatalogoDaDespesa> catalogo = CatalogoDoExercicio(exercicio);
        if (!catalogo)
            return;
        for (const LinhaDaDespesa& linha : LinhasDaDespesa(*catalogo)) {
            const QString chave = ChaveDaLinhaDaDespesa(linha.texto);
            IncluiLinha(linhas_, {{"ENTIDADE", entidade}, {"LINHA_NUMERO", linha.numero}},
                        {{"ANEXO_NUMERO", 11},
                         {"ANEXO_DESCRICAO", "Anexo 11 - BG"},
                         {"ANEXO_TIPO", 3},
                         {"GRUPO_NUMERO", 1},
                         {"GRUPO_DESCRICAO", "Grupo 1"},
                         {"LINHA_CATEGORIA", chave},
                         {"LINHA_DESCRICAO", TextoGuardadoDaDespesa(linha.texto)},
                         {"LINHA_VALOR1", Currency()},
                         {"LINHA_VALOR2", Currency()},
                         {"LINHA_VALOR3", Currency()},
                         {"LINHA_VALOR4", Currency()},
                         {"LINHA_VALOR5", Currency()}});
            porChave_.emplace(chave, linhas_.RowCount() - 1);
        }
    }

    std::optional<int> Linha(const QString& chave) const {
        const auto linha = porChave_.find(chave);
        return linha == porChave_.end() ? std::nullopt : std::optional(linha->second);
    }
    Row& operator[](int indice) { return linhas_[indice]; }
    Table& Linhas() { return linhas_; }

private:
    Table linhas_;
    std::map<QString, int> porChave_;
};

void Acrescenta(Row& linha, const FichaDoAnexo11& ficha) {
    const Currency valores[] = {ficha.Orcada(), ficha.especial + ficha.remanejamento, ficha.Total(), ficha.empenhada,
                                ficha.Diferenca()};
    for (size_t coluna = 0; coluna < std::size(kColunas); ++coluna)
        linha.Set(kColunas[coluna], linha.Money(kColunas[coluna]) + valores[coluna]);
}

// The classifications that have no line, each once, in the order met; the list stops at fifty.
class NaoEncontradas {
public:
    void Registra(const QString& classificacao) {
        algum_ = true;
        if (static_cast<int>(lista_.size()) < kNaoEncontradasListadas && !lista_.contains(classificacao))
            lista_ << classificacao;
    }
    bool Alguma() const { return algum_; }
    QString Mensagem() const {
        return "Atenção! Valores envolvidos serão desconsiderados na geração do Balanco Geral em XML !\nVerifique com "
               "o Tribunal. Categorias da Despesa não encontrada na planilha do TCE: \n\n" +
               lista_.join(", ") + "\n\nTecle OK para continuar.";
    }

private:
    bool algum_ = false;
    QStringList lista_;
};

// Adds the sheet into the lines of its element, modality, group and category that exist, each line at most once
// (a sheet budgeted at modality level has its element's line in the modality's). 3.3.20.01.00 goes to 3.3.20.41.00.
void Distribui(Execucao& execucao, LinhasDaPlanilha& planilha, const FichaDoAnexo11& ficha,
               NaoEncontradas& naoEncontradas) {
    const QString& k = ficha.catec;
    const QString c = k.mid(0, 1), g = k.mid(2, 1), mm = k.mid(4, 2), ee = k.mid(7, 2), dd = k.mid(10, 2);
    std::set<int> somadas;
    const auto soma = [&](const QString& chave) {
        const std::optional<int> linha = planilha.Linha(chave);
        if (linha && somadas.insert(*linha).second)
            Acrescenta(planilha[*linha], ficha);
        return linha.has_value();
    };
    if (dd != "00" && !soma(c + g + mm + ee + dd) && (!ficha.Total().IsZero() || !ficha.empenhada.IsZero()) &&
        !k.startsWith("9.9.99"))
        naoEncontradas.Registra(k);
    QString elemento = c + g + mm + ee + "00";
    if (k.left(12) == "3.3.20.01.00") {
        elemento = "33204100";
        execucao.dm.Mensagem("Categoria inválida para o Balanço Geral: 3.3.20.01.00\nO orçamento dessa categoria "
                             "estará sendo apresentada na 3.3.20.41.00.",
                             MessageKind::Information);
    }
    if (!soma(elemento))
        naoEncontradas.Registra(k);
    soma(c + g + mm + "0000");
    soma(c + g + "000000");
    soma(c + "0000000");
}

void Totaliza(LinhasDaPlanilha& planilha) {
    const std::optional<int> total = planilha.Linha("TOTALGERAL");
    if (!total)
        return;
    for (const char* coluna : kColunas) {
        Currency soma;
        for (const char* chave : kChavesDoTotal)
            if (const std::optional<int> linha = planilha.Linha(chave))
                soma += planilha[*linha].Money(coluna);
        planilha[*total].Set(coluna, soma);
    }
}

Table MontaLinhasXML08(Execucao& execucao, const QString& arquivo) {
    LinhasDaPlanilha planilha(execucao.chaves.exercicio, execucao.chaves.Entidade());
    NaoEncontradas naoEncontradas;
    for (const FichaDoAnexo11& ficha : CarregaAnexo11(execucao))
        Distribui(execucao, planilha, ficha, naoEncontradas);
    Totaliza(planilha);
    if (naoEncontradas.Alguma()) {
        execucao.dm.Mensagem(naoEncontradas.Mensagem(), MessageKind::Information);
        execucao.GravaMemoValidacoes(arquivo, naoEncontradas.Mensagem());
    }
    return std::move(planilha.Linhas());
}

bool Cria_Xml08(Execucao& execucao, const QString& arquivo) {
    return CalculaDocumento(execucao, kAnexo08, arquivo, [&] { return MontaLinhasXML08(execucao, arquivo); });
}

std::optional<lrf::Anexo> BG_XML_08(Execucao& execucao, const Documentos& documentos) {
    return EscreveDocumento(kAnexo08, documentos.Primeiro(), execucao.chaves.Entidade(), documentos.nota);
}

} // namespace

const Ganchos kGanchosAnexo08{.calcula = Cria_Xml08, .escreve = BG_XML_08};

} // namespace general_balance
