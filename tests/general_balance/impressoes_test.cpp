// The prints of annexes 05, 188 and 247 on the demo books: what is stored (or computed) is what is printed.
#include "core/document_store.h"
#include "general_balance/anexos/anexo_01.h"
#include "general_balance/anexos/anexo_04.h"
#include "general_balance/anexos/anexo_05.h"
#include "general_balance/anexos/anexo_09.h"
#include "general_balance/anexos/anexo_10.h"
#include "general_balance/anexos/anexo_188.h"
#include "general_balance/anexos/anexo_247.h"
#include "general_balance/anexos/anexo_33.h"
#include "general_balance/anexos/anexo_34.h"
#include "general_balance/anexos/anexo_39.h"
#include "general_balance/anexos/anexo_45.h"
#include "general_balance/anexos/anexo_46.h"
#include "general_balance/anexos/anexo_47.h"
#include "general_balance/anexos/anexo_49.h"
#include "general_balance/anexos/anexo_50.h"
#include "general_balance/anexos/anexo_51.h"
#include "general_balance/anexos/anexo_53.h"
#include "general_balance/anexos/anexo_54.h"
#include "general_balance/anexos/categorias_economicas.h"
#include "general_balance/anexos/comparativo_da_receita.h"
#include "general_balance/dados.h"
#include "general_balance/digitacao.h"
#include "general_balance/execucao.h"
#include "general_balance/motor.h"
#include "general_balance/tela/impressao_da_lista.h"
#include "general_balance/tela/telas.h"
#include "platform/values/number_text.h"
#include "tests/support/pages.h"
#include "tests/support/printing.h"
#include "tests/support/suite.h"

#include <set>

namespace general_balance {
namespace {

class ImpressoesDoBalancoGeral : public test::SmallBooksTest {
protected:
    Execucao& Consolidado() {
        chaves_ = *ChavesDaEntidade(Dm(), std::nullopt);
        execucao_.emplace(Dm(), progress, chaves_, memo_);
        return *execucao_;
    }

    Currency Empenhado(const QString& condicao) {
        return Scalar("SELECT COALESCE(SUM(E.VADEM), 0) FROM DESPES E JOIN DESDIS D ON D.FICHA = E.FICHA "
                      "WHERE D.EXTRA = 'N' AND " +
                      condicao)
            .Money();
    }

    // The annex's fixed lines, at zero, stored for the run's entity.
    void GravaLinhasFixas(Execucao& execucao, const AnexoDigitado& anexo) {
        const QStringList nomes = NomesDosDocumentos(anexo, execucao.chaves.entidadePadrao);
        ConjuntosDeDigitacao conjuntos(execucao.chaves);
        ASSERT_TRUE(DigitarXML(execucao, conjuntos, anexo, nomes).ok);
        Conteudo_Xml(execucao, conjuntos, anexo, nomes);
        for (int grupo = 1; grupo <= anexo.Grupos(); ++grupo)
            SAVE_XML_DB(Dm().Conexao(), conjuntos.Conjunto(grupo).Rows(), nomes.value(grupo - 1));
    }

    void GravaNota(const ChavesDoBalanco& chaves, const char* numero, const QString& texto) {
        const ChaveNota nota = *ChaveDaNotaDoAnexo(*AnexoPorNumero(Anexos(), QString::fromLatin1(numero)), chaves);
        Execute("DELETE FROM DOCUMENTOS_RTF WHERE NUMERO = :numero AND TIPO = :tipo AND CHAVE = :chave",
                {{"numero", nota.numero}, {"tipo", nota.tipo}, {"chave", nota.chave}});
        Execute("INSERT INTO DOCUMENTOS_RTF (NUMERO, TIPO, CHAVE, DATADOC, DIGITADO, RTF) "
                "VALUES (:numero, :tipo, :chave, CURRENT_DATE, '1', :texto)",
                {{"numero", nota.numero}, {"tipo", nota.tipo}, {"chave", nota.chave}, {"texto", texto}});
    }

    void GravaIlegivel(const QString& nome) {
        Execute("UPDATE OR INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO) VALUES (:nome, :documento) "
                "MATCHING (NOMEARQUIVO)",
                {{"nome", nome}, {"documento", QByteArray("<DATAPACKET><METADATA")}});
    }

private:
    ChavesDoBalanco chaves_;
    QStringList memo_;
    std::optional<Execucao> execucao_;
};

TEST_F(ImpressoesDoBalancoGeral, Anexo247ImprimeADividaFlutuanteInteiraComOsCredores) {
    Execucao& execucao = Consolidado();
    const statements::DividaFlutuante divida =
        statements::TdmPCASPBALFLUT17N({Dm(), progress}, execucao.ParametrosDosDemonstrativos(),
                                       {.detalhaCredores = true})
            .Carregar();
    ASSERT_FALSE(divida.credores.IsEmpty());
    Currency inscrito;
    Currency saldo;
    std::set<int> grupos;
    for (const Row& linha : divida.linhas) {
        inscrito += linha.Money("INSCR");
        saldo += linha.Money("SALDO");
        grupos.insert(linha.Int("GRUPO"));
    }
    ASSERT_TRUE(inscrito.IsPositive());

    messages.WillAnswer("Detalhar [Credor/Fornecedor] ?", true);
    ImprimirXML247(execucao);
    const std::vector<Currency> total = test::AmountsWith(printed.Last(), "T O T A L");
    ASSERT_EQ(total.size(), 6U);
    EXPECT_EQ(total[1], inscrito);
    EXPECT_EQ(total[5], saldo);
    // Every group, not only the deposits, and each creditor under its account.
    EXPECT_TRUE(grupos.contains(4));
    EXPECT_GT(grupos.size(), 1U);
    EXPECT_EQ(test::BodyLines(printed.Last()).filter("Sub-total").size(), grupos.size());
    EXPECT_TRUE(test::Prints(printed.Last(), divida.credores[0].Text("CORRENTE")));

    messages.WillAnswer("Detalhar [Credor/Fornecedor] ?", false);
    ImprimirXML247(execucao);
    EXPECT_EQ(test::AmountsWith(printed.Last(), "T O T A L"), total);
    EXPECT_FALSE(test::Prints(printed.Last(), divida.credores[0].Text("CORRENTE")));
}

TEST_F(ImpressoesDoBalancoGeral, Anexo05ImprimeOsGruposGuardados) {
    Execucao& execucao = Consolidado();
    Table grupo1 = Cria_Tabela_XML05_G1();
    Conteudo_Xml05_G1(grupo1, 0);
    for (int linha = 1; linha <= 17; ++linha)
        for (int coluna = 1; coluna <= 9; ++coluna)
            grupo1.Find({{"LINHA", linha}})
                ->Set(QString("VALORCOLUNA%1").arg(coluna), Currency::FromCents(linha * 123456 + coluna));
    std::vector<Table> programas(8, Cria_Tabela_XML05_Programas());
    programas[1].Append({{"ENTIDADE", 0}, {"TITULO_PROGRAMA", "0001 - Saúde & “Vida”"}, {"TITULO_PROJATIV", "2001"}});
    programas[1].Append({{"ENTIDADE", 0}, {"TITULO_PROGRAMA", "0002 - Assistência"}, {"TITULO_PROJATIV", "2002"}});
    Calcular_Colunas(grupo1, programas);
    // A row of another entity in the same document stays out.
    grupo1.AppendCopy(grupo1[1]).Set("ENTIDADE", 3);
    SAVE_XML_DB(Dm().Conexao(), grupo1, "BG_XML_05_G1_0000.XML");
    for (int grupo = 2; grupo <= 9; ++grupo)
        SAVE_XML_DB(Dm().Conexao(), programas[grupo - 2], QString("BG_XML_05_G%1_0000.XML").arg(grupo));

    ImprimirXML05(execucao);
    const report::Document& impresso = printed.Last();
    EXPECT_TRUE(test::Prints(impresso, "Subanexo 4.1 COVID-19"));
    EXPECT_TRUE(test::Prints(impresso, "G1 - CONTROLE DE RECURSOS COM A COVID-19"));
    EXPECT_TRUE(test::Prints(impresso, "Total Geral ( a + b + c )"));
    // Each total line as stored: the sums of its three lines, and columns 7 + 8 + 9 in the tenth.
    for (const auto& [linha, titulo] : std::vector<std::pair<int, QString>>{
             {2, "Despesas Empenhadas"}, {6, "Despesas Liquidadas"}, {14, "Inscritos em Restos a Pagar nao"}}) {
        std::vector<Currency> esperado;
        for (int coluna = 1; coluna <= 9; ++coluna) {
            Currency soma;
            for (int detalhe = linha + 1; detalhe <= linha + 3; ++detalhe)
                soma += Currency::FromCents(detalhe * 123456 + coluna);
            esperado.push_back(soma);
        }
        esperado.push_back(esperado[6] + esperado[7] + esperado[8]);
        EXPECT_EQ(test::AmountsWith(impresso, titulo), esperado) << titulo.toStdString();
    }
    EXPECT_EQ(test::BodyLines(impresso).filter("Despesas Empenhadas").size(), 1);
    EXPECT_EQ(test::LineWith(impresso, "G3 - PROGRAMA"),
              "G3 - PROGRAMAÇÕES ORÇAMENTÁRIAS COM COVID-19 - AUXÍLIO FINANCEIRO (LC Nº 173/2020, ART. 5, I, B)");
    EXPECT_EQ(test::LineWith(impresso, "0001 - Saúde"), "0001 - Saúde & “Vida”|2001");
    // The empty groups print their "--" line.
    EXPECT_EQ(test::BodyLines(impresso).filter("G9 - PROGRAMA").size(), 1);
    EXPECT_EQ(test::BodyLines(impresso).filter("--|--").size(), 7);
}

TEST_F(ImpressoesDoBalancoGeral, Anexo188ImprimeOsDoisGruposGuardados) {
    Execucao& execucao = Consolidado();
    ASSERT_TRUE(Cria_Xml88(execucao, "BG_XML_188_G1_0000.XML"));
    Table obras = Cria_Tabela_XML188_G2();
    obras.Append({{"ENTIDADE", 0},
                  {"DESCRICAO", "Pavimentação da Rua 7"},
                  {"DESCRICAO2", "Secretaria de Obras"},
                  {"DESCRICAO3", "A"},
                  {"PERCENTUAL", 45.678},
                  {"DESCRICAO6", "12/2020"},
                  {"DESCRICAO7", "34/2020"},
                  {"VALOR2", Currency::FromCents(123456789)}});
    SAVE_XML_DB(Dm().Conexao(), obras, "BG_XML_188_G2_0000.XML");

    ImprimirXML188(execucao);
    const report::Document& impresso = printed.Last();
    // Its title names the preview and the files; the page carries no title line of its own.
    EXPECT_TRUE(impresso.title.startsWith("Quadro Demonstrativo do Programa Anual de Trabalho"));
    EXPECT_FALSE(test::Prints(impresso, "Quadro Demonstrativo"));
    EXPECT_TRUE(test::Prints(impresso, "Exercício: " + QString::number(Dm().Exercicio())));
    EXPECT_TRUE(test::Prints(impresso, "G1 - Especificação"));
    EXPECT_TRUE(test::Prints(impresso, "RELAÇÃO DAS OBRAS EM ANDAMENTO"));
    // The columns of the specification lines, summed as printed: function, subfunction, detail and five amounts.
    std::vector<Currency> total(5);
    for (const QString& linha : test::BodyLines(impresso)) {
        const QStringList celulas = linha.split(u'|');
        if (celulas.size() != 8 || !ParseMoney(celulas[3]))
            continue;
        for (int coluna = 0; coluna < 5; ++coluna)
            total[coluna] += *ParseMoney(celulas[3 + coluna]);
    }
    EXPECT_EQ(total[2], Empenhado("D.FUNCAO = 28"));
    EXPECT_EQ(total[3], Empenhado("D.FUNCAO <> 28 AND E.CATEC LIKE '4.4.90.39%'"));
    EXPECT_EQ(total[4], Empenhado("D.FUNCAO <> 28 AND E.CATEC LIKE '4.4.90.51%'"));
    EXPECT_TRUE(total[2].IsPositive());
    EXPECT_EQ(test::LineWith(impresso, "da Rua 7"),
              "Pavimentação da Rua 7|Secretaria de Obras|A|45,68|12/2020|34/2020|1.234.567,89");
}

// One printed set has one header: an annex's print and the statement that an annex prints alike take the entity's
// name, address and CNPJ when it asks for its own (MNOME 'T'), without the court code, the CNPJ punctuated.
TEST_F(ImpressoesDoBalancoGeral, OsImpressosDoIsoladoTemUmSoCabecalho) {
    Execute("UPDATE TABEMPRESA SET MNOME = 'T', NOME = 'CÂMARA DE SERRA', ENDERECO = 'Rua 1', CGC = '12345678000195' "
            "WHERE EMPRESA = 2");
    ChavesDoBalanco chaves = *ChavesDaEntidade(Dm(), QString("2"));
    QStringList memo;
    Execucao execucao(Dm(), progress, chaves, memo);
    messages.AnswerEveryQuestion(false);
    for (const char* numero : {"02", "12"}) {
        const size_t antes = printed.documents.size();
        tela::ImprimeDaLista(execucao, tela::Telas(), QString("BG_XML_%1_%2.XML").arg(numero, chaves.entidadePadrao));
        ASSERT_GT(printed.documents.size(), antes) << numero;
        for (size_t documento = antes; documento < printed.documents.size(); ++documento) {
            const QStringList linhas = test::PageLines(printed.documents[documento].pages.front());
            EXPECT_TRUE(linhas.value(0).startsWith("CÂMARA DE SERRA|")) << numero << linhas.value(0).toStdString();
            EXPECT_TRUE(linhas.value(1).startsWith("Rua 1")) << numero;
            EXPECT_TRUE(linhas.value(2).startsWith("CNPJ: 12.345.678/0001-95")) << numero;
        }
    }
}

TEST_F(ImpressoesDoBalancoGeral, UmDocumentoIlegivelEAvisadoENadaSeImprime) {
    Execucao& execucao = Consolidado();
    struct Caso {
        const char* documento;
        std::optional<Table> conteudo; // Nothing: bytes that do not read.
        void (*imprime)(Execucao&);
        const char* procedimento;
    };
    Table semEntidade({{"LINHA", FieldType::Integer}});
    semEntidade.Append({{"LINHA", 1}});
    const std::vector<Caso> casos{
        {"BG_XML_05_G4_0000.XML", std::nullopt, ImprimirXML05, "imprimir XML05"},
        {"BG_XML_188_G2_0000.XML", std::nullopt, ImprimirXML188, "imprimir XML188"},
        // Another structure, without the entity of its rows.
        {"BG_XML_188_G1_0000.XML", semEntidade, ImprimirXML188, "imprimir XML188"},
    };
    for (const Caso& caso : casos) {
        if (caso.conteudo)
            SAVE_XML_DB(Dm().Conexao(), *caso.conteudo, caso.documento);
        else
            GravaIlegivel(caso.documento);
        const size_t antes = printed.documents.size();
        caso.imprime(execucao);
        EXPECT_EQ(printed.documents.size(), antes) << caso.documento;
        EXPECT_THAT(messages.Shown(MessageKind::Error).back(),
                    test::HasText(QString("Ocorreu um problema no procedimento %1.\nO documento %2")
                                      .arg(caso.procedimento, caso.documento)));
    }
}

// A CPF or CNPJ kept as its bare digits prints punctuated; one typed with its punctuation, or of another length,
// prints as it is stored.
TEST_F(ImpressoesDoBalancoGeral, OsCpfECnpjGuardadosSemPontuacaoImprimemPontuados) {
    Execucao& execucao = Consolidado();
    const int responsavel = Scalar("SELECT FIRST 1 EMPRESA FROM TABEMPRESA WHERE TIPO = '1'").Int();
    struct Caso {
        const char* documento;
        Table tabela;
        const char* campo;
        const char* nome; // And the field of the name, which finds the printed line.
        std::function<void(Execucao&)> imprime;
        int entidade;
    };
    std::vector<Caso> casos;
    casos.push_back({"BG_XML_01_0000.XML", Cria_Tabela_XML01(), "LINHA_CPF", "LINHA_NOME", ImprimirXML01, responsavel});
    casos.push_back({"BG_XML_33_0000.XML", DocumentoVazio(kAnexo33), "BENEFICIARIO_CNPJ_CPF", "BENEFICIARIO_NOME",
                     [](Execucao& e) { ImprimeDigitado(e, kAnexo33); }, 0});
    casos.push_back({"BG_XML_47_0000.XML", DocumentoVazio(kAnexo47), "CPF", "NOME",
                     [](Execucao& e) { ImprimeDigitado(e, kAnexo47); }, 0});
    casos.push_back({"BG_XML_50_0000.XML", DocumentoVazio(kAnexo50), "CPF", "BENEFICIARIO",
                     [](Execucao& e) { ImprimeDigitado(e, kAnexo50); }, 0});
    const std::vector<std::pair<QString, QString>> numeros{{"01234567890", "012.345.678-90"},
                                                           {"12345678000195", "12.345.678/0001-95"},
                                                           {"123.456.789-09", "123.456.789-09"},
                                                           {"123456789012", "123456789012"}};
    for (Caso& caso : casos) {
        const bool numerado = caso.tabela.Fields().Find("LINHA_NUMERO").has_value();
        for (size_t i = 0; i < numeros.size(); ++i) {
            Row& linha = caso.tabela.Append({{"ENTIDADE", caso.entidade},
                                             {caso.nome, QString("Pessoa %1").arg(i + 1)},
                                             {caso.campo, numeros[i].first}});
            linha.Set(numerado ? "LINHA_NUMERO" : "NUMERO", static_cast<int>(i + 1));
        }
        SAVE_XML_DB(Dm().Conexao(), caso.tabela, caso.documento);
        caso.imprime(execucao);
        for (size_t i = 0; i < numeros.size(); ++i) {
            const QStringList celulas = test::LineWith(printed.Last(), QString("Pessoa %1").arg(i + 1)).split('|');
            EXPECT_TRUE(celulas.contains(numeros[i].second))
                << caso.documento << " " << celulas.join('|').toStdString();
        }
    }
}

// Annex 01 sets its column heads under the entity, without a title: the title names its preview and its files.
TEST_F(ImpressoesDoBalancoGeral, Anexo01ImprimeSemTitulo) {
    ImprimirXML01(Consolidado());
    EXPECT_EQ(printed.Last().title, "ANEXO 01 - Cadastro de Responsáveis");
    const QStringList linhas = test::PageLines(printed.Last().pages.front());
    EXPECT_TRUE(linhas.filter("ANEXO 01").isEmpty()) << linhas.join('\n').toStdString();
    EXPECT_TRUE(linhas.contains("Nr.|Nome|Tipo de Responsável|RG|CPF|Endereço|Telefone|e-mail|Período Cargo/Mandato"))
        << linhas.join('\n').toStdString();
}

// The prints that count their pages in their header do not count them again in their footer.
TEST_F(ImpressoesDoBalancoGeral, OsQueContamAsPaginasNoCabecalhoNaoAsRecontamNoRodape) {
    const std::vector<std::pair<void (*)(Execucao&), QString>> casos{
        {ImprimirXML02, "|Pag. 01 de 01"}, {ImprimirXML09, "|Pag 01"}, {ImprimirXML51, "|Pag. 01 de 01"}};
    for (const auto& [imprime, contador] : casos) {
        imprime(Consolidado());
        const QStringList linhas = test::PageLines(printed.Last().pages.front());
        EXPECT_TRUE(linhas.value(1).endsWith(contador)) << linhas.join('\n').toStdString();
        EXPECT_TRUE(linhas.filter("Página").isEmpty()) << linhas.join('\n').toStdString();
    }
}

// Each print draws what its own design asks for, and no more: above the table the kind of balance only where the
// design names it (annex 51, above the title) and the scale "R$ 1,00" nowhere; the three signatures only in the
// typed annexes' frame, which annex 33 leaves out; the explanatory note only in annex 51.
TEST_F(ImpressoesDoBalancoGeral, CadaAnexoImprimeSoOQueSeuDesenhoPede) {
    Execucao& execucao = Consolidado();
    const auto assinante = std::ranges::find_if(execucao.chaves.assinaturas, &Signatario::assina);
    ASSERT_NE(assinante, execucao.chaves.assinaturas.end());
    for (const char* numero : {"34", "51"})
        GravaNota(execucao.chaves, numero, QString("Nota explicativa do anexo %1.").arg(numero));
    const auto digitado = [](const AnexoDigitado& anexo) {
        return [&anexo](Execucao& e) { ImprimeDigitado(e, anexo); };
    };
    struct Caso {
        const char* anexo;
        std::function<void(Execucao&)> imprime;
        bool tipo;
        bool assinaturas;
        bool nota;
    };
    const std::vector<Caso> casos{
        {"04", ImprimirXML04, false, false, false},     {"09", ImprimirXML09, false, false, false},
        {"10", ImprimirXML10, false, false, false},     {"33", digitado(kAnexo33), false, false, false},
        {"34", ImprimirXML34, false, true, false},      {"39", digitado(kAnexo39), false, true, false},
        {"45", digitado(kAnexo45), false, true, false}, {"46", digitado(kAnexo46), false, true, false},
        {"47", digitado(kAnexo47), false, true, false}, {"49", digitado(kAnexo49), false, true, false},
        {"50", digitado(kAnexo50), false, true, false}, {"51", ImprimirXML51, true, false, true},
        {"53", digitado(kAnexo53), false, true, false}, {"54", digitado(kAnexo54), false, true, false},
    };
    for (const Caso& caso : casos) {
        const size_t antes = printed.documents.size();
        caso.imprime(execucao);
        ASSERT_EQ(printed.documents.size(), antes + 1) << caso.anexo;
        const QStringList linhas = test::PageLines(printed.Last());
        const std::string impresso = caso.anexo + std::string("\n") + linhas.join('\n').toStdString();
        EXPECT_TRUE(linhas.filter("R$ 1,00").isEmpty()) << impresso;
        EXPECT_EQ(linhas.contains("CONSOLIDADO"), caso.tipo) << impresso;
        if (caso.tipo) {
            EXPECT_EQ(linhas.indexOf("CONSOLIDADO") + 1, linhas.indexOf(printed.Last().title)) << impresso;
        }
        EXPECT_EQ(test::Prints(printed.Last(), assinante->nome), caso.assinaturas) << impresso;
        EXPECT_EQ(test::Prints(printed.Last(), "Nota explicativa do anexo"), caso.nota) << impresso;
    }
}

// The sum lines of annexes 10, 49 and 53 print in the type of the lines they sum.
TEST_F(ImpressoesDoBalancoGeral, AsLinhasDeSomaImprimemComoAsQueElasSomam) {
    Execucao& execucao = Consolidado();
    ASSERT_TRUE(Cria_Xml10(execucao, "BG_XML_10_0000.XML"));
    GravaLinhasFixas(execucao, kAnexo49);
    GravaLinhasFixas(execucao, kAnexo53);
    struct Caso {
        const char* anexo;
        std::function<void(Execucao&)> imprime;
        QStringList documentos;
        const char* titulo;
    };
    const std::vector<Caso> casos{
        {"10", ImprimirXML10, {"BG_XML_10_0000.XML"}, "DESCRICAO"},
        {"49", [](Execucao& e) { ImprimeDigitado(e, kAnexo49); }, NomesDosDocumentos(kAnexo49, "0000"), "TITULO"},
        {"53", [](Execucao& e) { ImprimeDigitado(e, kAnexo53); }, NomesDosDocumentos(kAnexo53, "0000"), "TITULO"},
    };
    for (const Caso& caso : casos) {
        QStringList somas;
        for (const QString& documento : caso.documentos) {
            const std::optional<Table> guardado = LOAD_XML_DB(Dm().Conexao(), documento);
            ASSERT_TRUE(guardado) << documento.toStdString();
            if (!guardado->Fields().Find("FILTRO"))
                continue; // a group without sums
            for (const Row& linha : *guardado)
                if (linha.Text("FILTRO") == "SOMA")
                    somas << linha.Text(caso.titulo).trimmed();
        }
        ASSERT_FALSE(somas.isEmpty()) << caso.anexo;
        caso.imprime(execucao);
        qsizetype vistas = 0;
        for (const report::Page& pagina : printed.Last().pages) {
            for (const report::Strip& faixa : pagina.strips) {
                for (const report::Box& celula : faixa.boxes) {
                    if (faixa.role != report::Strip::Role::Body || !somas.contains(celula.text.trimmed()))
                        continue;
                    ++vistas;
                    for (const report::Run& trecho : celula.runs)
                        EXPECT_FALSE(trecho.font.bold) << caso.anexo << " " << celula.text.toStdString();
                }
            }
        }
        EXPECT_GE(vistas, somas.size()) << caso.anexo;
    }
}

// A group of annex 02 without revenue or expense prints its 0,00.
TEST_F(ImpressoesDoBalancoGeral, Anexo02ImprimeOZero) {
    Execucao& execucao = Consolidado();
    Anexo1 anexo = CarregaAnexo1(execucao);
    anexo.receitas.insert(anexo.receitas.end(), anexo.despesas.begin(), anexo.despesas.end());
    const auto zero = std::ranges::find_if(anexo.receitas, [](const LinhaDoAnexo1& l) { return l.execucao.IsZero(); });
    ASSERT_NE(zero, anexo.receitas.end());
    ImprimirXML02(execucao);
    EXPECT_TRUE(test::LineWith(printed.Last(), zero->nome2).contains(zero->nome2 + "|0,00"))
        << test::LineWith(printed.Last(), zero->nome2).toStdString();
}

// Annex 09 closes each page with the client's own footer text.
TEST_F(ImpressoesDoBalancoGeral, Anexo09FechaAsPaginasComORodapeDoCliente) {
    Execute("UPDATE CADCLI SET RODAPE = 'Praça da Matriz, 1 - Serra do Ipê'");
    ImprimirXML09(Consolidado());
    const QStringList linhas = test::PageLines(printed.Last().pages.front());
    EXPECT_EQ(linhas.filter("Praça da Matriz, 1 - Serra do Ipê").size(), 1) << linhas.join('\n').toStdString();
}

// Annex 07's differences stand under one heading, for more and for less.
TEST_F(ImpressoesDoBalancoGeral, Anexo07ImprimeAsDiferencasSobUmCabecalho) {
    ImprimirXML07(Consolidado());
    const QStringList linhas = test::PageLines(printed.Last().pages.front());
    const qsizetype cabecalho = linhas.indexOf("T I T U L O S|O R C A D A|ARRECADADA|D I F E R E N C A S");
    ASSERT_GE(cabecalho, 0) << linhas.join('\n').toStdString();
    EXPECT_EQ(linhas.value(cabecalho + 1), "PARA MAIS|PARA MENOS");
}

} // namespace
} // namespace general_balance
