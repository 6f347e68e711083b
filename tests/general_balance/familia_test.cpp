// The frame of the annex modules, and the responsible persons of annex 01, on the demo books.
#include "general_balance/anexos/familia.h"

#include "core/document_store.h"
#include "core/util/text.h"
#include "general_balance/anexos/anexo_01.h"
#include "general_balance/dados.h"
#include "general_balance/digitacao.h"
#include "general_balance/execucao.h"
#include "general_balance/motor.h"
#include "general_balance/xml/escritor.h"
#include "platform/base/error.h"
#include "tests/general_balance/arquivo_lido.h"
#include "tests/support/pages.h"
#include "tests/support/printing.h"
#include "tests/support/suite.h"

#include <gmock/gmock.h>

namespace general_balance {
namespace {

using testing::ElementsAre;

constexpr CampoDoAnexo kCampos[] = {{"ENTIDADE", FieldType::Integer},          {"GRUPO_NUMERO", FieldType::Integer},
                                    {"GRUPO_DESCRICAO", FieldType::Text, 100}, {"LINHA_NUMERO", FieldType::Integer},
                                    {"LINHA_DESCRICAO", FieldType::Text, 10},  {"LINHA_VALOR", FieldType::Money}};
constexpr const char* kOrdem[] = {"LINHA_NUMERO"};
constexpr CelulaDoAnexo kCelulas[] = {{"LINHA_DESCRICAO", lrf::Tag::Descricao, FormaDaCelula::Texto},
                                      {"LINHA_VALOR", lrf::Tag::Coluna}};
constexpr DescritorDoAnexo kExemplo{
    .numero = "98", .numeroXml = 98, .cabecalho = {}, .campos = kCampos, .ordem = kOrdem, .celulas = kCelulas};

// Group numbers and, per line, its number and cells, as the annex model holds them.
QStringList Escrito(const lrf::Anexo& anexo) {
    QStringList escrito;
    for (const lrf::Grupo& grupo : anexo.Grupos()) {
        escrito << QString("G%1 %2").arg(grupo.numero).arg(grupo.descricao);
        for (const lrf::Linha& linha : grupo.linhas) {
            QStringList celulas{QString::number(linha.numero.value_or(-1))};
            for (const lrf::Celula& celula : linha.celulas)
                celulas << celula.texto;
            escrito << celulas.join(u'|');
        }
    }
    return escrito;
}

TEST(FamiliaDosAnexos, OPrimeiroGrupoEh1EUmGrupoNovoAbreOndeONumeroMuda) {
    Table documento = DocumentoVazio(kExemplo);
    // Stored out of order, with a line of another entity and a text beyond its width.
    documento.Append({{"ENTIDADE", 2},
                      {"GRUPO_NUMERO", 2},
                      {"GRUPO_DESCRICAO", "Grupo 2"},
                      {"LINHA_NUMERO", 3},
                      {"LINHA_DESCRICAO", "C"},
                      {"LINHA_VALOR", Currency::FromCents(-1235)}});
    documento.Append({{"ENTIDADE", 2},
                      {"GRUPO_NUMERO", 2},
                      {"GRUPO_DESCRICAO", "Grupo 2"},
                      {"LINHA_NUMERO", 1},
                      {"LINHA_DESCRICAO", "Saúde & <Vida> longa"},
                      {"LINHA_VALOR", Currency()}});
    documento.Append({{"ENTIDADE", 2},
                      {"GRUPO_NUMERO", 5},
                      {"GRUPO_DESCRICAO", "Grupo 5"},
                      {"LINHA_NUMERO", 4},
                      {"LINHA_DESCRICAO", "D"},
                      {"LINHA_VALOR", Currency::FromCents(25000000)}});
    documento.Append({{"ENTIDADE", 2},
                      {"GRUPO_NUMERO", 2},
                      {"GRUPO_DESCRICAO", "Grupo 2"},
                      {"LINHA_NUMERO", 5},
                      {"LINHA_DESCRICAO", "E"},
                      {"LINHA_VALOR", Currency::FromCents(50)}});
    documento.Append({{"ENTIDADE", 3}, {"GRUPO_NUMERO", 1}, {"LINHA_NUMERO", 2}, {"LINHA_VALOR", Currency()}});
    const std::optional<lrf::Anexo> anexo = EscreveDocumento(kExemplo, &documento, 2, "Nota");
    ASSERT_TRUE(anexo);
    EXPECT_EQ(anexo->Cabecalho().descricao, "Anexo 98 - BG");
    EXPECT_EQ(anexo->Cabecalho().informacaoAdicional, QString());
    EXPECT_EQ(anexo->Cabecalho().notaExplicativa, "Nota");
    EXPECT_THAT(Escrito(*anexo), ElementsAre("G1 Grupo 1", "1|Saúde & <V|0.0", "3|C|-12.35", "G5 Grupo 5",
                                             "4|D|250000.0", "G2 Grupo 2", "5|E|0.5"));
    EXPECT_FALSE(EscreveDocumento(kExemplo, &documento, 4, "Nota")) << "no line of the entity, no element";
    EXPECT_FALSE(EscreveDocumento(kExemplo, nullptr, 2, std::nullopt));
}

class AnexosDaFamilia : public test::SmallBooksTest {
protected:
    Execucao& Balanco(std::optional<QString> entidade = std::nullopt) {
        chaves_ = *ChavesDaEntidade(Dm(), entidade);
        memo_.clear();
        execucao_.emplace(Dm(), progress, chaves_, memo_);
        return *execucao_;
    }

    Table Guardado(const QString& nome) { return LOAD_XML_DB(Dm().Conexao(), nome).value_or(Table()); }

    // The element texts of an annex in the file, as a standard parser reads them back.
    static QStringList TextosDasLinhas(const lrf::Anexo& anexo) {
        XmlDoBalanco xml(Codificacao::Latin1, "tribunal.example");
        xml.EscreveAnexo(anexo);
        QStringList textos;
        const ArquivoLido arquivo = LeArquivoAnual(xml.Fecha());
        for (const ArquivoLido::Anexo& lido : arquivo.anexos)
            for (const ArquivoLido::Grupo& grupo : lido.grupos)
                for (const ArquivoLido::Linha& linha : grupo.linhas)
                    textos << linha.Textos();
        return textos;
    }

    QStringList memo_;

private:
    ChavesDoBalanco chaves_;
    std::optional<Execucao> execucao_;
};

TEST_F(AnexosDaFamilia, UmCalculoQueFalhaGuardaODocumentoAnteriorEOSemLinhasOGuardaVazio) {
    Execucao& execucao = Balanco();
    Table anterior = DocumentoVazio(kExemplo);
    anterior.Append({{"ENTIDADE", 0}, {"LINHA_NUMERO", 1}, {"LINHA_VALOR", Currency::FromCents(700)}});
    SAVE_XML_DB(Dm().Conexao(), anterior, "BG_XML_98_0000.XML");

    EXPECT_FALSE(
        CalculaDocumento(execucao, kExemplo, "BG_XML_98_0000.XML", []() -> Table { throw Error("servidor perdido"); }));
    EXPECT_THAT(messages.Shown(MessageKind::Error),
                ElementsAre("Ocorreu um problema no procedimento Cria_Xml98.\nservidor perdido"));
    EXPECT_EQ(Guardado("BG_XML_98_0000.XML").RowCount(), 1);

    EXPECT_THROW(CalculaDocumento(execucao, kExemplo, "BG_XML_98_0000.XML", []() -> Table { throw Cancelled(); }),
                 Cancelled);
    EXPECT_EQ(Guardado("BG_XML_98_0000.XML").RowCount(), 1);

    EXPECT_TRUE(CalculaDocumento(execucao, kExemplo, "BG_XML_98_0000.XML", [] { return DocumentoVazio(kExemplo); }));
    EXPECT_TRUE(XML_DB_EXISTE(Dm().Conexao(), "BG_XML_98_0000.XML"));
    EXPECT_EQ(Guardado("BG_XML_98_0000.XML").RowCount(), 0);
}

TEST_F(AnexosDaFamilia, UmMembroQueFalhaDizPorQueEGuardaODocumentoAnterior) {
    struct Caso {
        const char* anexo;
        const char* quebra; // What the books lose.
    };
    for (const Caso& caso :
         {Caso{"01", "ALTER TABLE RESPONSAVEIS DROP TIPO_RESP"}, Caso{"02", "ALTER TABLE TABGRUPO DROP NOME"}}) {
        Execucao& execucao = Balanco();
        const QString nome = QString("BG_XML_%1_0000.XML").arg(caso.anexo);
        const DefinicaoDoAnexo& anexo = *AnexoPorNumero(Anexos(), QString(caso.anexo));
        ASSERT_TRUE(anexo.ganchos.calcula(execucao, nome));
        const Table anterior = Guardado(nome);
        ASSERT_FALSE(anterior.IsEmpty());
        Execute(caso.quebra);
        EXPECT_FALSE(anexo.ganchos.calcula(execucao, nome));
        ASSERT_FALSE(messages.Shown(MessageKind::Error).isEmpty());
        EXPECT_TRUE(messages.Shown(MessageKind::Error)
                        .last()
                        .startsWith(QString("Ocorreu um problema no procedimento Cria_Xml%1.\n").arg(caso.anexo)))
            << messages.Shown().join('\n').toStdString();
        EXPECT_EQ(Guardado(nome).RowCount(), anterior.RowCount());
        EXPECT_EQ(Guardado(nome)[0], anterior[0]);
    }
}

TEST_F(AnexosDaFamilia, Anexo01TemUmaLinhaPorResponsavelDaEntidadeResponsavel) {
    const int responsavel = Scalar("SELECT MIN(EMPRESA) FROM TABEMPRESA WHERE TIPO = 1").Int();
    const int codigo = Scalar("SELECT MIN(CODIGO) FROM RESPONSAVEIS WHERE EMPRESA = :e", {{"e", responsavel}}).Int();
    // A name that markup would break, a role outside the seven, no address and no end date.
    Execute("UPDATE RESPONSAVEIS SET NOME = 'Ana & <Filhos> \"Sá\"', TIPO_RESP = 'Contador', ENDERECO = NULL, "
            "NUMERO = NULL, BAIRRO = NULL, MUNICIPIO = NULL, ESTADO = NULL, CEP = NULL, "
            "DATA_INICIO = '2021-02-01', DATA_FIM = NULL WHERE CODIGO = :c",
            {{"c", codigo}});
    Execute("UPDATE RESPONSAVEIS SET TIPO_RESP = ' 4 - Contador ' WHERE TIPO_RESP = '4 - Contador'");
    const QStringList esperados =
        Lines("SELECT NOME, CPF FROM RESPONSAVEIS WHERE EMPRESA = :e ORDER BY CODIGO", {{"e", responsavel}});
    ASSERT_GE(esperados.size(), 4);

    Execucao& execucao = Balanco();
    ASSERT_TRUE(Cria_Xml01(execucao, "BG_XML_01_0000.XML"));
    const Table guardado = Guardado("BG_XML_01_0000.XML");
    QStringList lidos;
    for (const Row& linha : guardado) {
        EXPECT_EQ(linha.Int("ENTIDADE"), responsavel);
        lidos << linha.Text("LINHA_NOME") + "|" + linha.Text("LINHA_CPF");
    }
    EXPECT_EQ(lidos, esperados);
    const Row& primeira = guardado[0];
    EXPECT_EQ(primeira.Text("LINHA_CARGO"), "X");
    EXPECT_EQ(primeira.Text("LINHA_PERIODO"), "1/02/2021 a //");
    EXPECT_EQ(primeira.Text("LINHA_ENDERECO"), ", SN -  - /");
    EXPECT_EQ(guardado.Find({{"LINHA_CARGO_TIPO", "Contador"}})->Text("LINHA_CARGO"), "55");
    ASSERT_EQ(memo_.size(), 5);
    EXPECT_EQ(memo_[3], "O tipo do cargo informado para o responsável \"Ana & <Filhos> \"Sá\"\" é inválido ou está "
                        "vazio. Verifique na aba Digitação (XML 01)");

    // Through the engine's writer: the name comes back unchanged, the CPF as its digits.
    std::vector<DefinicaoDoAnexo> tabela{*AnexoPorNumero(Anexos(), u"01")};
    MotorDoBalanco motor(Dm(), tabela);
    motor.chaves = execucao.chaves;
    motor.CarregarAnexos();
    PainelGravado painel;
    const std::optional<QByteArray> xml = motor.GerarXMLBG(painel, progress);
    ASSERT_TRUE(xml);
    QStringList dados;
    const ArquivoLido arquivo = LeArquivoAnual(*xml);
    for (const ArquivoLido::Anexo& anexo : arquivo.anexos)
        for (const ArquivoLido::Grupo& grupo : anexo.grupos)
            for (const ArquivoLido::Linha& linha : grupo.linhas)
                for (const ArquivoLido::Celula& celula : linha.celulas)
                    if (celula.nome == u"colunaDado")
                        dados << celula.texto;
    ASSERT_EQ(dados.size(), 8 * esperados.size());
    EXPECT_EQ(dados[0], "Ana & <Filhos> \"Sá\"");
    EXPECT_EQ(dados[1], "X");
    EXPECT_EQ(dados[3], SoNumeros(guardado[0].Text("LINHA_CPF")));
}

TEST_F(AnexosDaFamilia, Anexo01ValidaOsCargosEOsDadosDeCadaLinha) {
    Execucao& execucao = Balanco(QString("0001"));
    Table linhas = Cria_Tabela_XML01();
    linhas.Append({{"ENTIDADE", 1},
                   {"LINHA_NUMERO", 1},
                   {"LINHA_NOME", "Fulano"},
                   {"LINHA_CPF", "111.111.111-11"},
                   {"LINHA_CARGO_TIPO", "4 - Contador"},
                   {"LINHA_CARGO", "55"}});
    linhas.Append({{"ENTIDADE", 2}, {"LINHA_NUMERO", 2}, {"LINHA_NOME", "Outro"}});
    SAVE_XML_DB(Dm().Conexao(), linhas, "BG_XML_01_0001.XML");
    EXPECT_FALSE(BG_XML_01_Validar(execucao, "BG_XML_01_0001.XML"));
    ASSERT_EQ(memo_.size(), 10);
    EXPECT_TRUE(memo_[3].startsWith("Instruções de Preenchimento:"));
    EXPECT_EQ(memo_[8], "Linha : 1, RG não foi informado, CPF inválido, Endereço não foi informado, Telefone não foi "
                        "informado, Email não foi informado");

    memo_.clear();
    EXPECT_FALSE(BG_XML_01_Validar(execucao, "BG_XML_01_0009.XML")) << "not stored";
    EXPECT_TRUE(memo_.isEmpty());
    linhas[0].Set({{"LINHA_RG", "123"},
                   {"LINHA_CPF", "529.982.247-25"},
                   {"LINHA_ENDERECO", "Rua A, 1"},
                   {"LINHA_TELEFONE", "1"},
                   {"LINHA_EMAIL", "a@b"},
                   {"LINHA_CARGO_TIPO", "PREFEITO"}});
    linhas.Append({{"ENTIDADE", 1},
                   {"LINHA_NUMERO", 3},
                   {"LINHA_NOME", "B"},
                   {"LINHA_RG", "1"},
                   {"LINHA_CPF", "52998224725"},
                   {"LINHA_ENDERECO", "R"},
                   {"LINHA_TELEFONE", "1"},
                   {"LINHA_EMAIL", "e"},
                   {"LINHA_CARGO_TIPO", "x"},
                   {"LINHA_CARGO", "55"}});
    linhas.Append({{"ENTIDADE", 1},
                   {"LINHA_NUMERO", 4},
                   {"LINHA_NOME", "C"},
                   {"LINHA_RG", "1"},
                   {"LINHA_CPF", "52998224725"},
                   {"LINHA_ENDERECO", "R"},
                   {"LINHA_TELEFONE", "1"},
                   {"LINHA_EMAIL", "e"},
                   {"LINHA_CARGO_TIPO", "CONTROLADOR INTERNO"}});
    SAVE_XML_DB(Dm().Conexao(), linhas, "BG_XML_01_0001.XML");
    EXPECT_TRUE(BG_XML_01_Validar(execucao, "BG_XML_01_0001.XML")) << memo_.join('\n').toStdString();

    AtualizaCargoeCjur(execucao, linhas);
    EXPECT_EQ(linhas[0].Text("LINHA_CARGO"), "X") << "PREFEITO is not one of the seven";
    EXPECT_EQ(linhas[1].Text("LINHA_CARGO"), "X");
    EXPECT_EQ(linhas[3].Text("LINHA_CARGO"), "X");
    linhas[0].Set("LINHA_CARGO_TIPO", "2 - Gestor");
    linhas[1].Set("LINHA_CARGO_TIPO", "4 - Contador");
    AtualizaCargoeCjur(execucao, linhas);
    EXPECT_EQ(linhas[0].Text("LINHA_CARGO"), GetDadosTipoEmpresaBase(Dm()) == 1 ? "4289" : "4291");
    EXPECT_EQ(linhas[1].Text("LINHA_CARGO"), "55");
}

TEST_F(AnexosDaFamilia, Anexo01TomaOContatoDoGestorDoSeuCadastroDeFornecedor) {
    const QString cpf = RetiraMascara(Scalar("SELECT CPF_AUTORID FROM TABEMPRESA WHERE EMPRESA = 1").Text());
    const QStringList fornecedor =
        Lines("SELECT ENDER, NUMERO, BAIRRO, CEPCI, UF, CEP, TELEF, EMAIL, INEST FROM DESFOR "
              "WHERE AUDESP_NUMERO = :cpf ORDER BY CODIF ROWS 1",
              {{"cpf", cpf}});
    ASSERT_EQ(fornecedor.size(), 1) << "the prefect is in the supplier register";
    const QStringList campos = fornecedor[0].split(u'|');
    ASSERT_EQ(campos.size(), 9);
    for (const QString& campo : campos)
        ASSERT_FALSE(campo.isEmpty()) << fornecedor[0].toStdString();

    Execucao& execucao = Balanco(QString("0001"));
    ConjuntosDeDigitacao conjuntos(execucao.chaves);
    ASSERT_TRUE(DigitarXML01(execucao, conjuntos, "BG_XML_01_0001.XML").ok);
    Conteudo_XML01(execucao, conjuntos, "BG_XML_01_0001.XML");
    const Row* gestor = conjuntos.Conjunto(1).Rows().Find({{"LINHA_NUMERO", 1}});
    ASSERT_NE(gestor, nullptr);
    EXPECT_EQ(gestor->Text("LINHA_CPF"), cpf);
    EXPECT_EQ(gestor->Text("LINHA_ENDERECO"),
              QString("%1, %2 - %3 - %4/%5 %6").arg(campos[0], campos[1], campos[2], campos[3], campos[4], campos[5]));
    EXPECT_EQ(gestor->Text("LINHA_TELEFONE"), campos[6]);
    EXPECT_EQ(gestor->Text("LINHA_EMAIL"), campos[7]);
    EXPECT_EQ(gestor->Text("LINHA_RG"), campos[8]);
}

TEST_F(AnexosDaFamilia, Anexo01ComecaADigitacaoPelosOficiaisDaEntidade) {
    const QString cpf = Scalar("SELECT CPF_CONT FROM TABEMPRESA WHERE EMPRESA = 1").Text();
    Execute("UPDATE DESFOR SET AUDESP_NUMERO = :cpf, INEST = '998877 SSP/MS', TELEF = '6733334444' "
            "WHERE CODIF = (SELECT MIN(CODIF) FROM DESFOR)",
            {{"cpf", RetiraMascara(cpf)}});
    Execute("UPDATE TABEMPRESA SET NOME_ADMIN1 = 'Primeiro', NOME_ADMIN2 = NULL, NOME_ADMIN3 = 'Terceiro' "
            "WHERE EMPRESA = 1");
    Execucao& execucao = Balanco(QString("0001"));
    ConjuntosDeDigitacao conjuntos(execucao.chaves);
    ASSERT_TRUE(DigitarXML01(execucao, conjuntos, "BG_XML_01_0001.XML").ok);
    const Table& linhas = conjuntos.Conjunto(1).Rows();
    ASSERT_TRUE(linhas.IsEmpty());
    Conteudo_XML01(execucao, conjuntos, "BG_XML_01_0001.XML");
    EXPECT_TRUE(conjuntos.EstounaRotina()) << "rows are admitted only while the default lines are written";
    QStringList lidos;
    for (const Row& linha : linhas)
        lidos << linha.Text("LINHA_NUMERO") + "|" + linha.Text("LINHA_CARGO_TIPO");
    EXPECT_THAT(lidos, ElementsAre("1|1 - Gestor/Ordenador Despesa", "2|4 - Contador", "4|3 - Ordenador de Despesa",
                                   "6|7 - Outros", "8|7 - Outros"));
    const Row& contador = *linhas.Find({{"LINHA_NUMERO", 2}});
    EXPECT_EQ(contador.Text("LINHA_RG"), "998877 SSP/MS");
    EXPECT_EQ(contador.Text("LINHA_TELEFONE"), "6733334444");
    EXPECT_EQ(contador.Int("ENTIDADE"), 1);
    EXPECT_EQ(contador.Text("GRUPO_DESCRICAO"), "Grupo 1");
    EXPECT_TRUE(contador.Text("LINHA_CARGO").isEmpty());

    Conteudo_XML01(execucao, conjuntos, "BG_XML_01_0001.XML");
    EXPECT_EQ(linhas.RowCount(), 5) << "written again, the lines are updated";
    SAVE_XML_DB(Dm().Conexao(), linhas, "BG_XML_01_0001.XML");
    conjuntos.AtualizaCDS();
    ASSERT_TRUE(DigitarXML01(execucao, conjuntos, "BG_XML_01_0001.XML").ok);
    EXPECT_EQ(conjuntos.Conjunto(1).Rows().RowCount(), 5);
    Execute("UPDATE OR INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO) VALUES ('BG_XML_01_0001.XML', :d) "
            "MATCHING (NOMEARQUIVO)",
            {{"d", QByteArray("<DATAPACKET><METADATA")}});
    const RespostaDaDigitacao danificada = DigitarXML01(execucao, conjuntos, "BG_XML_01_0001.XML");
    EXPECT_FALSE(danificada.ok);
    EXPECT_TRUE(danificada.mensagem.startsWith("Ocorreu um problema no procedimento DigitarXML01.\n"));

    // An empty document of an older layout without the role: each officer is told of, and none stops the rest.
    Table antigo({{"ENTIDADE", FieldType::Integer}, {"LINHA_NUMERO", FieldType::Integer}});
    SAVE_XML_DB_VAZIO(Dm().Conexao(), antigo, "BG_XML_01_0001.XML");
    conjuntos.AtualizaCDS();
    ASSERT_TRUE(DigitarXML01(execucao, conjuntos, "BG_XML_01_0001.XML").ok);
    const auto avisosAntes = messages.Shown(MessageKind::Warning).size();
    Conteudo_XML01(execucao, conjuntos, "BG_XML_01_0001.XML");
    const QStringList avisos = messages.Shown(MessageKind::Warning).mid(avisosAntes);
    EXPECT_EQ(avisos.size(), 5) << "one per officer with a name";
    EXPECT_TRUE(avisos.value(0).startsWith("Ocorreram erros na estrutura do arquivo XML usados para emitir esse "
                                           "relatório. "));
    EXPECT_TRUE(avisos.value(0).endsWith(
        "\nExclua o arquivo:\nBG_XML_01_0001.XML\nSe necessário Digite as informações novamente."));
    EXPECT_TRUE(conjuntos.Conjunto(1).Rows().IsEmpty()) << "no half-written line";
    EXPECT_TRUE(conjuntos.EstounaRotina());

    // A person added in the grid of the consolidated balance belongs to the responsible entity, in group 1.
    Execucao& consolidado = Balanco();
    ConjuntosDeDigitacao doConsolidado(consolidado.chaves);
    doConsolidado.Abre(1, Cria_Tabela_XML01());
    std::optional<int> nova;
    {
        ConjuntosDeDigitacao::ForaDaRotina foraDaRotina(doConsolidado);
        nova = doConsolidado.NovaLinha(1, NovaLinhaXML01(consolidado));
    }
    ASSERT_TRUE(nova);
    const Row& adicionada = doConsolidado.Conjunto(1).Rows()[*nova];
    EXPECT_EQ(adicionada.Int("ENTIDADE"), Scalar("SELECT MIN(EMPRESA) FROM TABEMPRESA WHERE TIPO = 1").Int());
    EXPECT_EQ(adicionada.Int("GRUPO_NUMERO"), 1);
    EXPECT_EQ(adicionada.Text("ANEXO_DESCRICAO"), "Anexo 1 - BG");
}

TEST_F(AnexosDaFamilia, Anexo01ImprimeOsResponsaveisGuardados) {
    Execucao& execucao = Balanco();
    ASSERT_TRUE(Cria_Xml01(execucao, "BG_XML_01_0000.XML"));
    const Table guardado = Guardado("BG_XML_01_0000.XML");
    ASSERT_FALSE(guardado.IsEmpty());
    ImprimirXML01(execucao);
    ASSERT_EQ(printed.documents.size(), 1U) << messages.Shown().join(u'\n').toStdString();
    for (const Row& linha : guardado)
        EXPECT_TRUE(test::Prints(printed.Last(), linha.Text("LINHA_NOME"))) << linha.Text("LINHA_NOME").toStdString();
    EXPECT_TRUE(test::Prints(printed.Last(), guardado[0].Text("LINHA_PERIODO")));
}

} // namespace
} // namespace general_balance
