// Annex 07, Lei 4.320 annex 10 on the court's revenue lines: the year's initial forecast and collection of every
// level of the revenue classification, under the court's codes, spread over the lines of the court's model file by
// category, with the differences for more and for less and the two total lines.
#include "general_balance/anexos/anexo_07.h"

#include "core/configuration.h"
#include "core/util/text.h"
#include "general_balance/anexos/comparativo_da_receita.h"
#include "general_balance/anexos/familia.h"
#include "general_balance/anexos/modulos.h"
#include "general_balance/execucao.h"
#include "op_fr/fiscalizacao/tabela_do_tribunal.h"
#include "platform/values/number_text.h"

#include <QFileInfo>

namespace general_balance {
namespace {

// After the six of the header.
constexpr const char* kOrdem[] = {"LINHA_NUMERO"};
// The text and four values.
constexpr std::span<const CelulaDoAnexo> kCelulas(kDescricaoEValores, 5);
constexpr DescritorDoAnexo kAnexo07{.numero = "07",
                                    .numeroXml = 7,
                                    .campos = kCamposDeQuatroValores,
                                    .ordem = kOrdem,
                                    .grupos = RegraDeGrupo::GrupoUnico,
                                    .celulas = kCelulas};

// Where a level's court code is cut, and what completes it.
struct Corte {
    int tamanho;
    const char* complemento;
};
constexpr Corte kCortesDaReceita[] = {{1, "000.00.0.0.00"}, {2, "00.00.0.0.00"}, {3, "0.00.0.0.00"}, {5, "00.0.0.00"},
                                      {8, "0.0.00"},        {10, "0.00"},        {12, "00"}};
constexpr Corte kCortesDaDeducao[] = {{1, "0000.00.0.0.00"}, {2, "000.00.0.0.00"}, {3, "00.00.0.0.00"},
                                      {4, "0.00.0.0.00"},    {5, ".00.0.0.00"},    {8, ".0.0.00"},
                                      {10, ".0.00"},         {-1, ".00"}};

// The category of a model line: the digits of its code, or TOTALGERAL.
QString CategoriaDaLinha(const QString& descricao) {
    return descricao.trimmed() == "TOTAL GERAL" ? QString("TOTALGERAL") : op_fr::ChaveDaLinha(descricao);
}

QString NoCorte(const QString& codigoDoTribunal, const Corte& corte) {
    return (corte.tamanho < 0 ? codigoDoTribunal : codigoDoTribunal.left(corte.tamanho)) + corte.complemento;
}

struct Valores {
    Currency previsao;
    Currency arrecadada;
};

// Forecast and collection of every code at every level, as the sixteen selects of the suite's query would give them,
// from the two procedures read once; the deductions negated.
std::map<QString, Valores> ReceitaPorCodigo(Execucao& execucao) {
    const ReceitaDoExercicio& receita = execucao.Receita();
    const int entidade = execucao.chaves.Isolado() ? execucao.chaves.Entidade() : 0;
    std::map<QString, Valores> somas;
    const auto acrescenta = [&](const QString& codigo, Currency previsao, Currency arrecadada) {
        somas[codigo].previsao += previsao;
        somas[codigo].arrecadada += arrecadada;
    };
    const auto diferente = [](const std::optional<QString>& a, const std::optional<QString>& b) {
        return a && b && *a != *b;
    };
    for (const LinhaDaReceita& linha : receita.receitas) {
        const FichaDaReceita* ficha = receita.Ficha(linha.ficha, entidade);
        if (!ficha || ficha->extra)
            continue;
        if (!ficha->codre.startsWith('9') || ficha->codre.startsWith("9990")) {
            for (int nivel = 1; nivel <= 7; ++nivel) {
                if (!linha.Nome(nivel) || (nivel > 1 && !diferente(linha.N(nivel), linha.N(nivel - 1))))
                    continue;
                const auto tribunal = receita.codigosDoTribunal.find(linha.N(nivel).value_or(QString()));
                if (tribunal == receita.codigosDoTribunal.end())
                    continue;
                const QString codigo = tribunal->second.isEmpty()
                                           ? *linha.N(nivel)
                                           : NoCorte(tribunal->second, kCortesDaReceita[nivel - 1]);
                acrescenta(codigo, linha.orcadaInicial, linha.mes);
            }
        }
        // Below the official levels only the Union's other transfers, which the court subdivides.
        const bool subdividida = ficha->codre.startsWith("1718.99") || ficha->codre.startsWith("2418.99");
        const auto tribunal = receita.codigosDoTribunal.find(ficha->codre);
        if (subdividida && linha.Nome(8) && tribunal != receita.codigosDoTribunal.end()) {
            const QString codigo = tribunal->second.isEmpty() ? linha.N(8).value_or(QString()) : tribunal->second;
            acrescenta(codigo, linha.orcadaInicial, linha.mes);
        }
    }
    for (const LinhaDaReceita& linha : receita.deducoes) {
        const FichaDaReceita* ficha = receita.Ficha(linha.ficha, entidade);
        if (!ficha || ficha->extra || !linha.codreRef.startsWith('9'))
            continue;
        for (int nivel = 1; nivel <= 8; ++nivel) {
            // As the suite's query has it, the eighth level tests the seventh's name.
            if (!linha.Nome(std::min(nivel, 7)) ||
                (nivel > 1 && nivel < 8 && !diferente(linha.N(nivel), linha.N(nivel - 1))) ||
                (nivel == 5 && linha.codTce.mid(4, 1) == "0"))
                continue;
            const QString codigo = linha.codTce.isEmpty() ? linha.N(nivel).value_or(QString())
                                                          : NoCorte(linha.codTce, kCortesDaDeducao[nivel - 1]);
            acrescenta(codigo, -linha.orcadaInicial, -linha.mes);
        }
    }
    return somas;
}

// The difference for more (collected above forecast) in column 3, for less in column 4.
void Diferencas(Row& linha, Currency previsao, Currency arrecadada, bool soma) {
    const Currency mais = previsao > arrecadada ? Currency() : arrecadada - previsao;
    const Currency menos = previsao > arrecadada ? previsao - arrecadada : Currency();
    linha.Set("LINHA_VALOR3", (soma ? linha.Money("LINHA_VALOR3") : Currency()) + mais);
    linha.Set("LINHA_VALOR4", (soma ? linha.Money("LINHA_VALOR4") : Currency()) + menos);
}

class LinhasDoModelo {
public:
    LinhasDoModelo(const std::vector<op_fr::LinhaDoTribunal>& modelo, int entidade)
        : linhas_(DocumentoVazio(kAnexo07)) {
        // A second row of one number takes the place of the first.
        std::map<int, int> porNumero;
        for (const op_fr::LinhaDoTribunal& linha : modelo) {
            const auto [indice, nova] = porNumero.emplace(linha.numero, linhas_.RowCount());
            Row& escrita = nova ? linhas_.Append() : linhas_[indice->second];
            escrita.Set({{"ENTIDADE", entidade},
                         {"LINHA_NUMERO", linha.numero},
                         {"ANEXO_NUMERO", 10},
                         {"ANEXO_DESCRICAO", "Anexo 10 - BG"},
                         {"ANEXO_TIPO", 3},
                         {"GRUPO_NUMERO", 1},
                         {"GRUPO_DESCRICAO", "Grupo 1"},
                         {"LINHA_CATEGORIA", CategoriaDaLinha(linha.descricao)},
                         {"LINHA_DESCRICAO", RemoveAcentos(linha.descricao)},
                         {"LINHA_VALOR1", Currency()},
                         {"LINHA_VALOR2", Currency()},
                         {"LINHA_VALOR3", Currency()},
                         {"LINHA_VALOR4", Currency()}});
        }
        for (int indice = linhas_.RowCount() - 1; indice >= 0; --indice)
            porCategoria_[linhas_[indice].Text("LINHA_CATEGORIA")] = indice;
    }

    Row* Categoria(const QString& categoria) {
        const auto indice = porCategoria_.find(categoria);
        return indice == porCategoria_.end() ? nullptr : &linhas_[indice->second];
    }
    Currency Valor(const QString& categoria, const char* coluna) {
        const Row* linha = Categoria(categoria);
        return linha ? linha->Money(coluna) : Currency();
    }
    Table& Linhas() { return linhas_; }

private:
    Table linhas_;
    std::map<QString, int> porCategoria_; // The first line of each category.
};

void Totais(LinhasDoModelo& modelo) {
    Currency t1;
    Currency t2;
    for (const QString& categoria : op_fr::kChavesDasDeducoes) {
        t1 += modelo.Valor(categoria, "LINHA_VALOR1");
        t2 += modelo.Valor(categoria, "LINHA_VALOR2");
    }
    if (Row* deducoes = modelo.Categoria(op_fr::kChaveDasDeducoes)) {
        deducoes->Set({{"LINHA_VALOR1", t1}, {"LINHA_VALOR2", t2}});
        Diferencas(*deducoes, t1.Abs(), t2.Abs(), false);
    }
    Currency s1 = -modelo.Valor(op_fr::kChaveDasDeducoes, "LINHA_VALOR1");
    Currency s2 = -modelo.Valor(op_fr::kChaveDasDeducoes, "LINHA_VALOR2");
    for (const QString& categoria : op_fr::kChavesDoTotal) {
        s1 += modelo.Valor(categoria, "LINHA_VALOR1");
        s2 += modelo.Valor(categoria, "LINHA_VALOR2");
    }
    if (Row* total = modelo.Linhas().Find({{"LINHA_NUMERO", op_fr::kLinhaDoTotal}})) {
        total->Set({{"LINHA_VALOR1", s1}, {"LINHA_VALOR2", s2}});
        Diferencas(*total, s1.Abs(), s2.Abs(), false);
    }
}

Table MontaLinhasXML07(Execucao& execucao, const QString& arquivo, const QString& caminhoDoModelo) {
    LinhasDoModelo modelo(op_fr::CarregaTabelaDoTribunal(caminhoDoModelo), execucao.chaves.Entidade());
    for (const auto& [codigo, valores] : ReceitaPorCodigo(execucao)) {
        execucao.progress.ThrowIfCancelled();
        const QString categoria = op_fr::ChaveDaReceita(codigo);
        if (categoria.isEmpty())
            continue;
        const bool deducao = categoria.startsWith('9');
        const Currency previsao = deducao ? valores.previsao.Abs() : valores.previsao;
        const Currency arrecadada = deducao ? valores.arrecadada.Abs() : valores.arrecadada;
        Row* linha = modelo.Categoria(categoria);
        if (!linha) {
            const QString mensagem =
                arquivo + " - Atenção! Categoria de Receita: " + categoria + " não encontrada no Anexo 10 do TCE-" +
                QString::number(execucao.chaves.exercicio) + " efetue a correlação para categoria do TCE-MS, " +
                " Abra a aba -> SICOM -> Configurações -> Receitas " + " e faça a correlação correta para a categoria";
            execucao.dm.Mensagem(mensagem, MessageKind::Information);
            execucao.GravaMemoValidacoes(arquivo, mensagem);
            continue;
        }
        linha->Set({{"LINHA_VALOR1", linha->Money("LINHA_VALOR1") + previsao},
                    {"LINHA_VALOR2", linha->Money("LINHA_VALOR2") + arrecadada}});
        Diferencas(*linha, previsao, arrecadada, true);
    }
    Totais(modelo);
    return std::move(modelo.Linhas());
}

bool Cria_Xml07(Execucao& execucao, const QString& arquivo) {
    const QString caminho = ArquivoAuxiliar(execucao, kModeloDoAnexo07);
    if (caminho.isEmpty())
        return false;
    return CalculaDocumento(execucao, kAnexo07, arquivo, [&] { return MontaLinhasXML07(execucao, arquivo, caminho); });
}

std::optional<lrf::Anexo> BG_XML_07(Execucao& execucao, const Documentos& documentos) {
    return EscreveDocumento(kAnexo07, documentos.Primeiro(), execucao.chaves.Entidade(), documentos.nota);
}

QString Valor(Currency valor) {
    return FormatNumber(valor, "#,##0.00");
}

// The lines of the court's layout whose collected must be the forecast plus the difference for more minus that for
// less.
struct Total {
    int linha;
    const char* titulo;
};
constexpr Total kTotais[] = {{1, "Receitas Correntes"},
                             {606, "Receitas de Capital"},
                             {803, "Receitas Correntes Intraorçamentárias"},
                             {1010, "Receitas de Capital Intraorçamentárias"},
                             {1012, "Deduções da Receita"},
                             {1163, "Total Geral"}};
// The deductions that a consolidated balance must show as made.
constexpr Total kDeducoesExigidas[] = {
    {1121, "Dedução das Receitas de Transferências da União"},
    {1127, "Dedução de Receita de Transferência Financeira do ICMS - Desoneração - LC 87/96"},
    {1130, "Dedução das Receitas de Transferência dos Estados"}};

QStringList VerificaReceitas(const Table& linhas, bool consolidado) {
    QStringList achados;
    for (const Row& linha : linhas) {
        const Currency orcada = linha.Money("LINHA_VALOR1");
        const Currency arrecadada = linha.Money("LINHA_VALOR2");
        const Currency mais = linha.Money("LINHA_VALOR3");
        const Currency menos = linha.Money("LINHA_VALOR4");
        if (mais.IsZero() && menos.IsZero())
            continue;
        const bool paraMais = orcada < arrecadada;
        if (paraMais ? mais == arrecadada - orcada : menos == orcada - arrecadada)
            continue;
        const QString palavra = paraMais ? "para mais" : "para menos";
        achados << "O valor informado na coluna (" + palavra + ") deve ser diferença da coluna " +
                       (paraMais ? "Orçada e Arrecada" : "Arrecada e Orçada") +
                       ", caso contrário preencher com zero.\rTítulo : " + linha.Text("LINHA_DESCRICAO") +
                       "\rOrçada : " + Valor(orcada) + "\rArrecadada : " + Valor(arrecadada) + "\rDiferença (" +
                       palavra + ") : " + Valor(paraMais ? mais : menos);
    }
    const auto colunas = [&](int numero) {
        std::array<Currency, 4> valores;
        if (const Row* linha = linhas.Find({{"LINHA_NUMERO", numero}}))
            for (int coluna = 1; coluna <= 4; ++coluna)
                valores[static_cast<size_t>(coluna - 1)] = linha->Money(QString("LINHA_VALOR%1").arg(coluna));
        return valores;
    };
    for (const Total& total : kTotais) {
        const auto v = colunas(total.linha);
        if (v[1] == v[0] + v[2] - v[3])
            continue;
        QString achado = QString("O valor arrecadado de \"%1\" (linha %2 coluna 2) deve ser igual ao valor orçado "
                                 "(coluna 1) mais a diferença para mais (coluna 3) menos a diferença para menos "
                                 "(coluna 4).\nChave : @A7L%2C2\nValidação : $V == (((@A7L%2C1 + @A7L%2C3) - "
                                 "@A7L%2C4))")
                             .arg(QString::fromUtf8(total.titulo))
                             .arg(total.linha);
        for (int coluna = 1; coluna <= 4; ++coluna)
            achado += QString("\nA7L%1C%2 : ").arg(total.linha).arg(coluna) + Valor(v[static_cast<size_t>(coluna - 1)]);
        achados << achado;
    }
    if (consolidado) {
        for (const Total& deducao : kDeducoesExigidas) {
            if (colunas(deducao.linha)[1].IsPositive())
                continue;
            achados << QString("O valor arrecadado da \"%1\" (linha %2 coluna 2) deve ser maior que zero.\nChave : "
                               "@A7L%2C2\nValidação : $V > 0")
                           .arg(QString::fromUtf8(deducao.titulo))
                           .arg(deducao.linha);
        }
    }
    return achados;
}

} // namespace

QString ArquivoAuxiliar(Execucao& execucao, const QString& arquivo) {
    // The program that brings the auxiliary files up to date.
    static const QString kAtualizador = "AtualizaArquivosAuxiliares.exe";
    const QString caminho = execucao.dm.Config().Arquivo(Pasta::Tabelas, arquivo);
    if (QFileInfo::exists(caminho))
        return caminho;
    execucao.dm.Mensagem("O arquivo \"" + QFileInfo(arquivo).completeBaseName() +
                             "\" não foi encontrado. Atualize os arquivos auxiliares (" + kAtualizador + ")",
                         MessageKind::Information);
    return {};
}

const DescritorDoAnexo& DescritorDoAnexo07() {
    return kAnexo07;
}

Table LinhasDoModeloDoAnexo07(const QString& caminhoDoModelo, int entidade) {
    LinhasDoModelo modelo(op_fr::CarregaTabelaDoTribunal(caminhoDoModelo), entidade);
    return std::move(modelo.Linhas());
}

bool BG_XML_07_Validar(Execucao& execucao, const QString& arquivo) {
    const std::optional<Table> documento = execucao.AbreAnexo(arquivo);
    const bool consolidado = execucao.chaves.tipoAnexo == "00";
    return ValidaDocumento(execucao, kAnexo07, arquivo, documento ? &*documento : nullptr, execucao.chaves.Entidade(),
                           [&](const Table& linhas) { return VerificaReceitas(linhas, consolidado); });
}

const Ganchos kGanchosAnexo07{.calcula = Cria_Xml07, .escreve = BG_XML_07};

} // namespace general_balance
