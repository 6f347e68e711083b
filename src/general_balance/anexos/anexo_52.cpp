#include "general_balance/anexos/anexo_52.h"

#include "core/util/text.h"
#include "general_balance/anexos/familia.h"
#include "general_balance/anexos/impressao.h"
#include "general_balance/anexos/modulos.h"
#include "general_balance/execucao.h"
#include "platform/base/error.h"

#include <set>

namespace general_balance {
namespace {

constexpr CampoDoAnexo kCampos[] = {
    {"APLICACAO", FieldType::Text, 20},    {"CODIGOBANCO", FieldType::Text, 3},  {"NOMEBANCO", FieldType::Text, 40},
    {"CODIGOAGENCIA", FieldType::Text, 6}, {"NUMEROCONTA", FieldType::Text, 12}, {"TIPOCONTA", FieldType::Text, 2},
    {"NUMERO", FieldType::Integer},        {"TITULO", FieldType::Text, 150},     {"DESCRICAO", FieldType::Text, 1000},
};
constexpr const char* kOrdem[] = {"APLICACAO", "NUMERO"};
constexpr DescritorDoAnexo kAnexo52{
    .numero = "52", .numeroXml = 52, .campos = kCampos, .ordem = kOrdem, .campoNumero = "NUMERO"};

// How an item's typed text becomes its value in the file.
enum class Forma {
    Texto,      // As typed; the writer escapes it.
    Digitos,    // A CNPJ: its digits alone.
    Numero,     // "1.234,56" is 1234.56: a point is always a thousands separator.
    Percentual, // "12,5%" is 12.5.
};

struct Item {
    int numero;
    const char* titulo; // "%1" the exercise, "%2" the year before.
    Forma forma;
};
constexpr Item kItens[] = {
    {1, "Tipo de Segmento", Forma::Texto},
    {2, "Tipo de Ativo/Enquadramento Res.3922/10", Forma::Texto},
    {3, "Instituição Financeira", Forma::Texto},
    {4, "CNPJ Inst.Financeira", Forma::Digitos},
    {5, "Fundo", Forma::Texto},
    {6, "CNPJ Fundo", Forma::Digitos},
    {7, "PL Fundo", Forma::Numero},
    {8, "Índice de Referência", Forma::Texto},
    {9, "Qtde de Cotas Aplicadas em 31/12/%1", Forma::Numero},
    {10, "Valor da Cota em 31/12/%1", Forma::Numero},
    {11, "Valor Total da Aplicação em 31/12/%1", Forma::Numero},
    {12, "% Recursos do RPPS em relação ao PL do Fundo", Forma::Percentual},
    {13, "% da Aplicação em relação aos Recursos do RPPS", Forma::Percentual},
    {14, "Saldo da aplicação em 31/12/%2", Forma::Numero},
    {15, "Valor aplicado no exercício de %1", Forma::Numero},
    {16, "Valor resgatado no exercício de %1", Forma::Numero},
    {17, "Rendimento no exercício de %1", Forma::Numero},
    {18, "%Rentabilidade no Período", Forma::Percentual},
    {19, "%Rentabilidade mensal média", Forma::Percentual},
    {20, "Nível de Risco", Forma::Texto},
    {21, "Agência de Risco", Forma::Texto},
};

QString ValorDoItem(int numero, const QString& texto) {
    const auto item = std::ranges::find(kItens, numero, &Item::numero);
    switch (item == std::end(kItens) ? Forma::Texto : item->forma) {
    case Forma::Texto: return texto;
    case Forma::Digitos: return SoNumeros(texto);
    case Forma::Numero: return QString(texto).remove(u'.').replace(u',', u'.');
    case Forma::Percentual: return QString(texto).remove(u'%').remove(u'.').replace(u',', u'.');
    }
    return texto;
}

QString InformacaoAdicional(const Row& linha) {
    return "Código do Banco:" + linha.Text("CODIGOBANCO") + "@Código da Agência:" + linha.Text("CODIGOAGENCIA") +
           "@Número da Conta:" + linha.Text("NUMEROCONTA") + "@Tipo da Conta:" + linha.Text("TIPOCONTA");
}

// One element per investment, in the text order of the identifiers, numbered 5200001, 5200002 ...; the note stands
// in the last one only, as the court's validator reads it.
std::vector<lrf::Anexo> BG_XML_52(Execucao& execucao, const Documentos& documentos) {
    std::vector<lrf::Anexo> escritos;
    if (!documentos.Primeiro())
        return escritos;
    const Table linhas = LinhasDaEntidade(kAnexo52, *documentos.Primeiro(), execucao.chaves.Entidade());
    std::optional<QString> aplicacao;
    int grupo = 0;
    for (const Row& linha : linhas) {
        if (linha.Text("APLICACAO").isEmpty())
            continue;
        if (linha.Text("APLICACAO") != aplicacao) {
            aplicacao = linha.Text("APLICACAO");
            grupo = linha.Int("GRUPO_NUMERO");
            if (linha.Text("NUMEROCONTA").isEmpty())
                execucao.dm.Mensagem("Aplicacao " + *aplicacao + ", com numero da conta em branco!",
                                     MessageKind::Information);
            escritos.emplace_back(lrf::CabecalhoDoAnexo{.numero = 5'200'000 + static_cast<int>(escritos.size()) + 1,
                                                        .descricao = kAnexo52.Descricao(),
                                                        .tipo = 3,
                                                        .informacaoAdicional = InformacaoAdicional(linha)});
            escritos.back().NovoGrupo(grupo, linha.Text("GRUPO_DESCRICAO"));
        } else if (linha.Int("GRUPO_NUMERO") != grupo) {
            grupo = linha.Int("GRUPO_NUMERO");
            escritos.back().NovoGrupo(grupo, linha.Text("GRUPO_DESCRICAO"));
        }
        escritos.back().CriaLinha(linha.Int("NUMERO"),
                                  {{lrf::Tag::Descricao, linha.Text("TITULO")},
                                   {lrf::Tag::ColunaDado, ValorDoItem(linha.Int("NUMERO"), linha.Text("DESCRICAO"))}});
    }
    if (!escritos.empty())
        escritos.back().Cabecalho().notaExplicativa = documentos.nota;
    return escritos;
}

// Every item of every investment needs a value.
bool BG_XML_52_Validar(Execucao& execucao, const Documentos& documentos) {
    if (!documentos.Primeiro())
        return true;
    bool valido = true;
    for (const Row& linha : LinhasDaEntidade(kAnexo52, *documentos.Primeiro(), execucao.chaves.Entidade())) {
        if (!TrimDireita(linha.Text("DESCRICAO")).isEmpty())
            continue;
        valido = false;
        execucao.GravaMemoValidacoes(documentos.nomes.value(0), linha.Text("NUMERO") + " - " + linha.Text("TITULO") +
                                                                    " - Descrição não foi informada");
    }
    return valido;
}

} // namespace

Table Cria_Tabela_XML52() {
    return DocumentoVazio(kAnexo52);
}

void Conteudo_Xml52(Table& documento, int entidade, int exercicio, const ContaDaAplicacao& conta) {
    for (const Item& item : kItens) {
        IncluiLinha(documento, {{"APLICACAO", conta.aplicacao}, {"NUMERO", item.numero}},
                    {{"ENTIDADE", entidade},
                     {"ANEXO_NUMERO", 52},
                     {"ANEXO_DESCRICAO", kAnexo52.Descricao()},
                     {"ANEXO_TIPO", 3},
                     {"GRUPO_NUMERO", 1},
                     {"GRUPO_DESCRICAO", "Grupo 1"},
                     {"TITULO", QString::fromUtf8(item.titulo)
                                    .replace("%1", QString::number(exercicio))
                                    .replace("%2", QString::number(exercicio - 1))},
                     {"CODIGOBANCO", conta.codigoBanco},
                     {"NOMEBANCO", conta.nomeBanco},
                     {"CODIGOAGENCIA", conta.codigoAgencia},
                     {"NUMEROCONTA", conta.numeroConta},
                     {"TIPOCONTA", conta.tipoConta}});
    }
}

QStringList CarregarAplicacoes(const Table& documento) {
    std::set<QString> aplicacoes;
    for (const Row& linha : documento)
        if (!linha.Text("APLICACAO").isEmpty())
            aplicacoes.insert(linha.Text("APLICACAO"));
    return {aplicacoes.begin(), aplicacoes.end()};
}

Table LinhasDaAplicacao(const Table& documento, int entidade, const QString& aplicacao) {
    Table linhas = LinhasDaEntidade(kAnexo52, documento, entidade);
    linhas.RemoveIf([&](const Row& linha) { return linha.Text("APLICACAO") != aplicacao; });
    return linhas;
}

void ImprimirXML52(Execucao& execucao) {
    try {
        const QString nome = NomePrincipal(*AnexoPorNumero(Anexos(), u"52"), execucao.chaves.entidadePadrao);
        Table linhas = DocumentoVazio(kAnexo52);
        // Every row of the document prints, whichever entity it names.
        if (const std::optional<Table> documento = execucao.AbreAnexo(nome))
            for (const Row& linha : *documento)
                linhas.AppendCopy(linha);
        linhas.Sort({SortKey("APLICACAO"), SortKey("NUMERO")});
        ImprimeAnexo(execucao, ":/src/general_balance/anexos/anexo_52.layout", {{"Linhas", std::move(linhas)}});
    } catch (const Error& erro) {
        execucao.Falha("imprimir XML52", erro);
    }
}

const Ganchos kGanchosAnexo52{.escreveVarios = BG_XML_52, .valida = BG_XML_52_Validar};

} // namespace general_balance
