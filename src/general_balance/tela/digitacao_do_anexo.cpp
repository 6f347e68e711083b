#include "general_balance/tela/digitacao_do_anexo.h"

#include "core/dm.h"
#include "core/document_store.h"
#include "core/util/text.h"
#include "general_balance/anexos/anexo_47.h"
#include "general_balance/execucao.h"
#include "general_balance/nomes_da_entidade.h"
#include "platform/base/error.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "platform/files/spreadsheet/workbook.h"
#include "platform/table/load_table.h"
#include "platform/values/number_text.h"

#include <QFile>

namespace general_balance::tela {
namespace {

constexpr auto kAvisoDosResponsaveis =
    "Informação! Deverá conter no mínimo os seguintes cadastros de responsáveis para o envio da Prestação de Contas "
    "Anuais de Governo :\r\r* Prefeito (4289/4291), âmbito Municipal, Governador, âmbito Estadual;\r\r* Responsável "
    "Contábil (55);\r\r* Controlador Interno (4323).\r\r";
constexpr int kConjuntoDoBalancoFinanceiro = 10;
constexpr auto kNadaASalvar = "Não há registros para salvar";

// Every field of the same name, ignoring case, that holds a value.
void CopiaLinhas(const Table& origem, Table& destino) {
    for (const Row& linha : origem) {
        Row& nova = destino.Append();
        for (int campo = 0; campo < origem.Fields().Count(); ++campo) {
            const std::optional<int> alvo = destino.Fields().Find(origem.Fields()[campo].name);
            if (alvo && !linha[campo].IsNull() && !linha[campo].Text().isEmpty())
                nova.Set(*alvo, linha[campo]);
        }
    }
}

std::optional<FieldType> TipoDeNumero(std::span<const Coluna> colunas, const QString& campo) {
    for (const Coluna& coluna : colunas) {
        if (campo.compare(QString::fromLatin1(coluna.campo), Qt::CaseInsensitive) != 0)
            continue;
        if (coluna.tipo == TipoDoCampo::Moeda)
            return FieldType::Money;
        if (coluna.tipo == TipoDoCampo::Real)
            return FieldType::Real;
    }
    return std::nullopt;
}

bool TodosSaoDoTipo(const Table& conjunto, int campo, const Field& numero) {
    try {
        for (const Row& linha : conjunto)
            numero.Convert(linha[campo]);
        return true;
    } catch (const Error&) {
        return false;
    }
}

// A document stored by an older program may keep an amount or a rate as text, "187.00", which would show and be typed
// as that text: the field of such a column takes the column's number type, and each text its value. A field holding a
// text that is no number stays as stored. Nothing when no field changes.
std::optional<Table> ComNumerosDasColunas(const Table& conjunto, std::span<const Coluna> colunas) {
    std::vector<Field> campos;
    bool convertido = false;
    for (int campo = 0; campo < conjunto.Fields().Count(); ++campo) {
        Field atual = conjunto.Fields()[campo];
        if (const std::optional<FieldType> tipo = TipoDeNumero(colunas, atual.name); tipo && atual.IsText()) {
            if (const Field numero{atual.name, *tipo}; TodosSaoDoTipo(conjunto, campo, numero)) {
                atual = numero;
                convertido = true;
            }
        }
        campos.push_back(std::move(atual));
    }
    if (!convertido)
        return std::nullopt;
    Table numeros(std::move(campos));
    for (const Row& linha : conjunto)
        numeros.AppendCopy(linha);
    return numeros;
}

QString Trecho(const QString& linha, int de, int ate) {
    return linha.mid(de - 1, ate - de + 1);
}

// Annex 52 is typed investment by investment, item by item; identifiers go in text order.
void OrdenaAplicacoes(Table& documento) {
    documento.Sort({SortKey("APLICACAO"), SortKey("NUMERO")});
}

Currency ValorDaColuna(const QString& linha, int de, int ate, int numero) {
    const QString texto = Trecho(linha, de, ate).trimmed();
    if (texto.isEmpty())
        return {};
    try {
        return ReadMoney(texto);
    } catch (const Error& recusa) {
        throw Error(QString("Linha %1, colunas %2 a %3: %4").arg(numero).arg(de).arg(ate).arg(recusa.Message()));
    }
}

// What a reader of an imported file refuses, under the file's name.
template <typename Leitura>
auto DoArquivo(const QString& arquivo, Leitura&& leitura) {
    try {
        return leitura();
    } catch (const Error& erro) {
        throw Error(arquivo + ": " + erro.Message());
    }
}

// Columns 1 to 162: the number, the category, the description and four values of 13 each.
constexpr int kLarguraDaReceitaAnterior = 162;

} // namespace

std::vector<LinhaDaReceitaAnterior> LeReceitaAnterior(const QByteArray& conteudo) {
    std::vector<LinhaDaReceitaAnterior> linhas;
    int numeroDaLinha = 0;
    for (const QByteArray& bruta : conteudo.split('\n')) {
        ++numeroDaLinha;
        const QString linha = QString::fromLatin1(bruta).remove(u'\r');
        if (linha.trimmed().isEmpty())
            continue;
        // A line cut short would give the part of a value that it holds, and a longer one is of another layout.
        if (linha.size() != kLarguraDaReceitaAnterior)
            throw Error(QString("Linha %1: tem %2 caracteres, e o leiaute do arquivo pede %3.")
                            .arg(numeroDaLinha)
                            .arg(linha.size())
                            .arg(kLarguraDaReceitaAnterior));
        QString codigo = Trecho(linha, 11, 24).trimmed();
        if (codigo == u"TOTAL GERAL")
            codigo = "TOTALGERAL";
        bool numero = false;
        const int linhaNumero = Trecho(linha, 1, 10).trimmed().toInt(&numero);
        linhas.push_back(
            {.linhaDoArquivo = numeroDaLinha,
             .numero = numero ? std::optional(linhaNumero) : std::nullopt,
             .codigo = codigo,
             .descricao = Trecho(linha, 25, 110).trimmed(),
             .valores = {ValorDaColuna(linha, 111, 123, numeroDaLinha), ValorDaColuna(linha, 124, 136, numeroDaLinha),
                         ValorDaColuna(linha, 137, 149, numeroDaLinha),
                         ValorDaColuna(linha, 150, 162, numeroDaLinha)}});
    }
    if (linhas.empty())
        throw Error("O arquivo não tem nenhuma linha de receita: nada foi importado.");
    return linhas;
}

DigitacaoDoAnexo::DigitacaoDoAnexo(TDM& dm, const ChavesDoBalanco& chaves)
    : dm_(dm),
      chaves_(chaves),
      conjuntos_(chaves),
      balancoFinanceiro_(std::make_unique<DigitacaoDoAnexo12>(dm, chaves)) {}

Table DigitacaoDoAnexo::Estrutura(const TelaDoAnexo& tela, int grupo) const {
    return tela.ganchos.estrutura ? tela.ganchos.estrutura(grupo) : Table();
}

std::optional<QString> DigitacaoDoAnexo::TextoDoCalculo(const TelaDoAnexo& tela, const DefinicaoDoAnexo& anexo) const {
    if (!tela.ganchos.calcula || !tela.DigitacaoDisponivel())
        return std::nullopt;
    const QString documento = NomePrincipal(anexo, chaves_.entidadePadrao);
    // Annex 01 not stored yet opens from the officers, without computing.
    if (!XML_DB_EXISTE(dm_.Conexao(), documento))
        return tela.abertura == Abertura::Responsaveis ? std::nullopt
                                                       : std::optional(QString::fromUtf8(tela.textos.esperaNovo));
    if (!dm_.Pergunta({.text = "Arquivo XML : " + documento + QString::fromUtf8(tela.textos.pergunta),
                       .title = "Atenção",
                       .defaultAnswer = false}))
        return std::nullopt;
    return QString::fromUtf8(tela.textos.esperaGuardado);
}

bool DigitacaoDoAnexo::Calcula(const TelaDoAnexo& tela, const DefinicaoDoAnexo& anexo, Progress& progress) {
    QStringList memo;
    Execucao execucao(dm_, progress, chaves_, memo);
    return tela.ganchos.calcula(execucao, NomePrincipal(anexo, chaves_.entidadePadrao));
}

bool DigitacaoDoAnexo::Abre(const TelaDoAnexo& tela, const DefinicaoDoAnexo& anexo) {
    const bool aberto = AbreOsConjuntos(tela, anexo);
    if (!aberto)
        return false;
    if (tela.abertura != Abertura::BalancoFinanceiro) {
        for (int grupo = 1; grupo <= static_cast<int>(tela.grupos.size()); ++grupo) {
            std::optional<Table> numeros = ComNumerosDasColunas(conjuntos_.Conjunto(grupo).Rows(),
                                                                tela.grupos[static_cast<size_t>(grupo) - 1].colunas);
            if (numeros)
                conjuntos_.Abre(grupo, std::move(*numeros));
        }
    }
    MarcaComoGuardado();
    return true;
}

std::vector<Table> DigitacaoDoAnexo::LinhasAtuais() {
    std::vector<Table> linhas;
    if (!aberto_)
        return linhas;
    if (aberto_->abertura == Abertura::BalancoFinanceiro) {
        linhas.push_back(balancoFinanceiro_->Modelo().Rows());
        return linhas;
    }
    for (int grupo = 1; grupo <= static_cast<int>(aberto_->grupos.size()); ++grupo)
        linhas.push_back(conjuntos_.Conjunto(grupo).Rows());
    return linhas;
}

bool DigitacaoDoAnexo::TemAlteracoes() {
    // Annex 12's rows are written as each is left: only the row being typed may be pending.
    if (aberto_ && aberto_->abertura == Abertura::BalancoFinanceiro)
        return balancoFinanceiro_->Pendente();
    const std::vector<Table> atuais = LinhasAtuais();
    const auto mesmas = [](const Table& a, const Table& b) {
        return a.RowCount() == b.RowCount() && std::ranges::equal(a, b);
    };
    return !std::ranges::equal(atuais, guardado_, mesmas);
}

bool DigitacaoDoAnexo::AbreOsConjuntos(const TelaDoAnexo& tela, const DefinicaoDoAnexo& anexo) {
    aberto_ = nullptr;
    conjuntos_.AtualizaCDS();
    if (!tela.DigitacaoDisponivel()) {
        dm_.Mensagem(kNaoDisponivelNestaVersao, MessageKind::Information);
        return false;
    }
    aberto_ = &tela;
    definicao_ = &anexo;
    documentos_ = NomesDosDocumentos(anexo, chaves_.entidadePadrao);
    if (tela.abertura == Abertura::BalancoFinanceiro) {
        balancoFinanceiro_->Abre();
        return true;
    }
    if (tela.abertura == Abertura::Responsaveis)
        return AbrePeloModulo(tela);
    if (chaves_.exercicio == 2019)
        AtualizaLayoutDe2019(tela);
    if (tela.ganchos.abre)
        return AbrePeloModulo(tela);
    for (int grupo = 1; grupo <= static_cast<int>(tela.grupos.size()); ++grupo) {
        std::optional<Table> guardado = LOAD_XML_DB(dm_.Conexao(), documentos_.value(grupo - 1));
        Table conjunto = guardado ? std::move(*guardado) : Estrutura(tela, grupo);
        if (conjunto.IsEmpty() && tela.ganchos.linhasFixas && tela.abertura != Abertura::Lista)
            tela.ganchos.linhasFixas(conjunto, grupo, chaves_.Entidade());
        if (tela.abertura == Abertura::Aplicacoes)
            OrdenaAplicacoes(conjunto);
        conjuntos_.Abre(grupo, std::move(conjunto));
    }
    return true;
}

// The module opens its sets, answering [ok, message], and fills what opened empty: annex 01 its set from the entity's
// officers, then the reminder of the minimum persons; a typed annex the fixed lines of each empty group.
bool DigitacaoDoAnexo::AbrePeloModulo(const TelaDoAnexo& tela) {
    Progress semAviso;
    QStringList memo;
    Execucao execucao(dm_, semAviso, chaves_, memo);
    const RespostaDaDigitacao resposta = tela.ganchos.abre(execucao, conjuntos_, documentos_.value(0));
    if (!resposta.ok) {
        aberto_ = nullptr;
        conjuntos_.AtualizaCDS();
        dm_.Mensagem(resposta.mensagem, MessageKind::Information);
        return false;
    }
    const bool responsaveis = tela.abertura == Abertura::Responsaveis;
    if (tela.ganchos.preenche && (!responsaveis || conjuntos_.Conjunto(1).Rows().IsEmpty()))
        tela.ganchos.preenche(execucao, conjuntos_, documentos_.value(0));
    if (responsaveis)
        dm_.Mensagem(kAvisoDosResponsaveis, MessageKind::Information);
    return true;
}

// Documents of 2019 stored in the layout before the last change of their module: their rows, moved into the current
// structure, replace them; an error leaves them as they were.
void DigitacaoDoAnexo::AtualizaLayoutDe2019(const TelaDoAnexo& tela) {
    const int grupo = tela.ganchos.grupoDaAtualizacao;
    if (grupo < 1 || grupo > documentos_.size())
        return;
    const QString documento = documentos_[grupo - 1];
    const std::optional<Table> guardado = LOAD_XML_DB(dm_.Conexao(), documento);
    if (!guardado)
        return;
    if (tela.ganchos.campoDaAtualizacao) {
        const int posicao = tela.ganchos.posicaoDaAtualizacao;
        const FieldList& campos = guardado->Fields();
        if (!campos.Find(QString::fromUtf8(tela.ganchos.campoDaAtualizacao)) || posicao >= campos.Count() ||
            campos[posicao].type == FieldType::Real)
            return;
    }
    Table atual = Estrutura(tela, grupo);
    CopiaLinhas(*guardado, atual);
    if (!atual.IsEmpty())
        GravaDocumento(dm_.Conexao(), atual, documento);
}

std::optional<int> DigitacaoDoAnexo::Insere(int grupo) {
    if (!aberto_)
        return std::nullopt;
    if (grupo == kConjuntoDoBalancoFinanceiro)
        return balancoFinanceiro_->NovaLinha();
    NamedValues valores;
    if (aberto_->ganchos.novaLinha) {
        Progress semAviso;
        QStringList memo;
        Execucao execucao(dm_, semAviso, chaves_, memo);
        valores = aberto_->ganchos.novaLinha(execucao);
    }
    const ConjuntosDeDigitacao::ForaDaRotina inserindo(conjuntos_);
    return conjuntos_.NovaLinha(grupo, valores);
}

bool DigitacaoDoAnexo::Exclui(int grupo, int linha) {
    TableModel& conjunto = grupo == kConjuntoDoBalancoFinanceiro ? BalancoFinanceiro() : conjuntos_.Conjunto(grupo);
    if (linha < 0 || linha >= conjunto.Rows().RowCount())
        return false;
    if (grupo == kConjuntoDoBalancoFinanceiro)
        balancoFinanceiro_->Exclui(linha);
    else
        conjunto.Remove(linha);
    return true;
}

Table::Predicate DigitacaoDoAnexo::LinhasDaAplicacao(const QString& aplicacao) {
    const QString numero = aplicacao.trimmed();
    return [numero](const Row& linha) { return numero.isEmpty() || linha.Text("APLICACAO").trimmed() == numero; };
}

int DigitacaoDoAnexo::ExcluiAplicacao(const QString& aplicacao) {
    if (!aberto_ || aplicacao.trimmed().isEmpty())
        return 0;
    Table documento = conjuntos_.Conjunto(1).Rows();
    const int antes = documento.RowCount();
    // The rows shown: the investment's of the run's entity, not another entity's of the same number.
    const Table::Predicate daAplicacao = LinhasDaAplicacao(aplicacao);
    const int entidade = chaves_.Entidade();
    documento.RemoveIf([&](const Row& linha) { return daAplicacao(linha) && linha.Int("ENTIDADE") == entidade; });
    const int excluidas = antes - documento.RowCount();
    if (excluidas == 0)
        return 0;
    GravaDocumento(dm_.Conexao(), documento, documentos_.value(0));
    conjuntos_.Abre(1, std::move(documento));
    MarcaComoGuardado();
    return excluidas;
}

QStringList DigitacaoDoAnexo::Aplicacoes() {
    return aberto_ ? CarregarAplicacoes(conjuntos_.Conjunto(1).Rows()) : QStringList();
}

bool DigitacaoDoAnexo::IncluiAplicacao(const ContaDaAplicacao& conta) {
    if (!aberto_ || conta.aplicacao.trimmed().isEmpty())
        return false;
    for (const QString* campo :
         {&conta.codigoBanco, &conta.nomeBanco, &conta.codigoAgencia, &conta.numeroConta, &conta.tipoConta})
        if (campo->trimmed().isEmpty()) {
            dm_.Mensagem("Para incluir um novo registro Avaliação de Desempenho das Aplicações Financeiras, é "
                         "necessário informar : \n\nCódigo do banco \nCódigo da agência \nNúmero da conta \nTipo da "
                         "conta",
                         MessageKind::Information);
            return false;
        }
    Table documento = conjuntos_.Conjunto(1).Rows();
    Conteudo_Xml52(documento, chaves_.Entidade(), chaves_.exercicio,
                   {conta.aplicacao.trimmed(), conta.codigoBanco.trimmed(), conta.nomeBanco.trimmed(),
                    conta.codigoAgencia.trimmed(), conta.numeroConta.trimmed(), conta.tipoConta.trimmed()});
    OrdenaAplicacoes(documento);
    conjuntos_.Abre(1, std::move(documento));
    return true;
}

ResultadoDoSalvar DigitacaoDoAnexo::Salva(Progress& progress) {
    if (!aberto_)
        return ResultadoDoSalvar::NadaASalvar;
    db::Connection& conexao = dm_.Conexao();
    try {
        if (aberto_->abertura == Abertura::BalancoFinanceiro)
            return SalvaBalancoFinanceiro();
        const int grupos = static_cast<int>(aberto_->grupos.size());
        std::vector<Table> tabelas;
        std::vector<bool> guardados;
        bool algumaLinha = false;
        for (int grupo = 1; grupo <= grupos; ++grupo) {
            tabelas.push_back(conjuntos_.Conjunto(grupo).Rows());
            guardados.push_back(XML_DB_EXISTE(conexao, documentos_[grupo - 1]));
            algumaLinha = algumaLinha || !tabelas.back().IsEmpty();
        }
        if (!algumaLinha) {
            // Nothing to save; what the user emptied is stored so, and the annex then delivers nothing.
            Guarda(tabelas, guardados);
            dm_.Mensagem(kNadaASalvar, MessageKind::Information);
            return ResultadoDoSalvar::NadaASalvar;
        }
        if (aberto_->ganchos.antesDeSalvar) {
            QStringList memo;
            Execucao execucao(dm_, progress, chaves_, memo);
            const QStringList recusas = aberto_->ganchos.antesDeSalvar(execucao, tabelas);
            if (!recusas.isEmpty()) {
                dm_.Mensagem("Atenção existem informações incorretas, favor verificar \n\n" + recusas.join(u'\n'),
                             MessageKind::Information);
                return ResultadoDoSalvar::Recusado;
            }
        }
        // A set whose document exists is stored even when emptied; group 1, by which the engine knows the annex,
        // whenever another group is.
        Guarda(tabelas, guardados);
        return ResultadoDoSalvar::Salvo;
    } catch (const Error& erro) {
        dm_.Mensagem("Ocorreu um problema no procedimento Salvar dados digitados.\n" + erro.Message(),
                     MessageKind::Error);
        return ResultadoDoSalvar::Falhou;
    }
}

void DigitacaoDoAnexo::Guarda(std::vector<Table>& tabelas, const std::vector<bool>& guardados) {
    db::Connection& conexao = dm_.Conexao();
    const int grupos = static_cast<int>(tabelas.size());
    db::Transaction transacao(conexao);
    bool outroGrupo = false;
    for (int grupo = grupos; grupo >= 1; --grupo) {
        const Table& tabela = tabelas[static_cast<size_t>(grupo - 1)];
        if (!tabela.IsEmpty() || guardados[static_cast<size_t>(grupo - 1)] || (grupo == 1 && outroGrupo)) {
            GravaDocumento(conexao, tabela, documentos_[grupo - 1]);
            outroGrupo = outroGrupo || grupo > 1;
        }
    }
    transacao.Commit();
    for (int grupo = 1; grupo <= grupos; ++grupo)
        conjuntos_.Abre(grupo, std::move(tabelas[static_cast<size_t>(grupo - 1)]));
    MarcaComoGuardado();
}

// The row being typed is written as leaving it would write it; the others were written as each was left.
ResultadoDoSalvar DigitacaoDoAnexo::SalvaBalancoFinanceiro() {
    balancoFinanceiro_->PostaTudo();
    // The rows deleted down to none leave the table all the same.
    if (BalancoFinanceiro().Rows().IsEmpty()) {
        dm_.Mensagem(kNadaASalvar, MessageKind::Information);
        return ResultadoDoSalvar::NadaASalvar;
    }
    return ResultadoDoSalvar::Salvo;
}

StatusDaLinha DigitacaoDoAnexo::Fecha() {
    const auto naoInformado = StatusDaLinha{Situacao::NaoInformado, kNaoInformado};
    std::optional<StatusDaLinha> status;
    if (aberto_ && aberto_->abertura == Abertura::BalancoFinanceiro) {
        balancoFinanceiro_->Abre();
        if (!BalancoFinanceiro().Rows().IsEmpty())
            status = StatusDaLinha{Situacao::Sucesso, kSucesso};
    } else if (aberto_) {
        // What is stored, not what the grids showed: an emptied document delivers nothing, and one that does not
        // read cannot be delivered.
        try {
            if (GuardadoComLinhas(dm_.Conexao(), documentos_))
                status = StatusDaLinha{Situacao::Sucesso, kSucesso};
        } catch (const Error&) {
            status = StatusDaLinha{Situacao::Erro, kDadosIncorretos};
        }
    }
    aberto_ = nullptr;
    conjuntos_.AtualizaCDS();
    return status.value_or(naoInformado);
}

QString MensagemDaImportacao(const LinhasImportadas& importacao, const QString& sucesso) {
    if (importacao.deixadas.isEmpty())
        return sucesso;
    return QString("Importação parcial: %1 de %2 linhas do arquivo foram importadas.\n\n")
               .arg(importacao.lidas - importacao.deixadas.size())
               .arg(importacao.lidas) +
           Nomeados("Categorias que o anexo não tem, não importadas", importacao.deixadas);
}

LinhasImportadas DigitacaoDoAnexo::ImportaReceitaAnterior(const QString& arquivo) {
    if (!aberto_ || !aberto_->ganchos.incluiLinha)
        return {};
    QFile texto(arquivo);
    if (!texto.open(QIODevice::ReadOnly))
        throw Error("O arquivo " + arquivo + " não pôde ser lido.");
    const std::vector<LinhaDaReceitaAnterior> linhas =
        DoArquivo(arquivo, [&] { return LeReceitaAnterior(texto.readAll()); });
    Table documento = conjuntos_.Conjunto(1).Rows();
    const bool atualiza = documento.Locate({{"LINHA_CATEGORIA", "1.0.0.0.00.0.0"}}).has_value();
    LinhasImportadas importacao{.lidas = static_cast<int>(linhas.size())};
    for (const LinhaDaReceitaAnterior& linha : linhas) {
        if (atualiza) {
            if (Row* existente = documento.Find({{"LINHA_CATEGORIA", linha.codigo}}))
                for (int valor = 0; valor < 4; ++valor)
                    existente->Set(QString("LINHA_VALOR%1").arg(valor + 1), linha.valores[static_cast<size_t>(valor)]);
            else
                importacao.deixadas << QString("%1 (linha %2)").arg(linha.codigo).arg(linha.linhaDoArquivo);
            continue;
        }
        if (!linha.numero)
            throw Error(
                QString("%1, linha %2: o número da linha não é um número.").arg(arquivo).arg(linha.linhaDoArquivo));
        aberto_->ganchos.incluiLinha(documento, chaves_.Entidade(), *linha.numero, linha.codigo, linha.descricao,
                                     linha.valores);
    }
    conjuntos_.Abre(1, std::move(documento));
    return importacao;
}

LinhasImportadas DigitacaoDoAnexo::Importa(const QString& arquivo) {
    if (aberto_ && aberto_->abertura == Abertura::ReceitaAnterior)
        return ImportaReceitaAnterior(arquivo);
    if (aberto_ && aberto_->abertura == Abertura::Magisterio)
        ImportaMagisterio(arquivo);
    return {};
}

void DigitacaoDoAnexo::ImportaMagisterio(const QString& arquivo) {
    if (!aberto_ || !aberto_->ganchos.estrutura)
        return;
    const std::vector<Worksheet> planilhas = ReadWorkbook(arquivo);
    if (planilhas.empty())
        throw Error("A planilha " + arquivo + " não tem folhas.");
    Table documento =
        DoArquivo(arquivo, [&] { return ProfessoresDaPlanilhaXML47(planilhas.front(), chaves_.Entidade()); });
    // Replaced in one statement, only now that every row was read.
    GravaDocumento(dm_.Conexao(), documento, documentos_.value(0));
    conjuntos_.Abre(1, std::move(documento));
    MarcaComoGuardado();
}

} // namespace general_balance::tela
