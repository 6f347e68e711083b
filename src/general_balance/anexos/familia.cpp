#include "general_balance/anexos/familia.h"

#include "core/document_store.h"
#include "core/print/relatorio.h"
#include "core/util/cpf_cnpj.h"
#include "core/util/text.h"
#include "general_balance/anexos/impressao.h"
#include "general_balance/execucao.h"
#include "general_balance/xml/escritor.h"
#include "platform/base/error.h"
#include "platform/values/dates.h"
#include "statements/catalogue/formula.h"

namespace general_balance {
namespace {

FieldType TipoDoCampo(const FieldList& campos, const char* campo) {
    return campos[campos.IndexOf(campo)].type;
}

QString TextoCurto(const Row& linha, const char* campo) {
    if (linha.IsNull(campo))
        return ValorCurto(Currency());
    switch (TipoDoCampo(linha.Fields(), campo)) {
    case FieldType::Real: return ValorCurto(linha.Real(campo));
    case FieldType::Text: return ValorXML(linha.Text(campo));
    default: return ValorCurto(linha.Money(campo));
    }
}

QString TextoDaCelula(const Row& linha, const CelulaDoAnexo& celula) {
    const char* campo = celula.campo;
    switch (celula.forma) {
    case FormaDaCelula::Dinheiro:
        return ValorZeroPontoZero(TipoDoCampo(linha.Fields(), campo) == FieldType::Real
                                      ? Currency::FromDouble(linha.Real(campo))
                                      : linha.Money(campo));
    case FormaDaCelula::Texto: return linha.Text(campo);
    case FormaDaCelula::SemAcentos: return RemoveAcentos(linha.Text(campo));
    case FormaDaCelula::SeVazio: return SeVazio(linha.Text(campo), ".");
    case FormaDaCelula::SoNumeros: return SeVazio(SoNumeros(linha.Text(campo)), ".");
    case FormaDaCelula::Curto: return TextoCurto(linha, campo);
    case FormaDaCelula::Inteiro: return linha.IsNull(campo) ? QString() : QString::number(linha.Int64(campo));
    case FormaDaCelula::Aparado: return linha.Text(campo).trimmed();
    case FormaDaCelula::SemEspacos: return RemoveEspacos(linha.Text(campo));
    case FormaDaCelula::Digitos: return SoNumeros(linha.Text(campo));
    case FormaDaCelula::Data:
        return TipoDoCampo(linha.Fields(), campo) == FieldType::Date ? FormatDate(linha.Date(campo))
                                                                     : linha.Text(campo);
    }
    return {};
}

} // namespace

QString DescritorDoAnexo::Descricao() const {
    return QString("Anexo %1 - BG").arg(numeroXml);
}

QString DescritorDoAnexo::ProcedimentoDeCalculo() const {
    return procedimentoDeCalculo ? QString::fromLatin1(procedimentoDeCalculo) : QString("Cria_Xml") + numero;
}

Table DocumentoVazio(const DescritorDoAnexo& anexo) {
    std::vector<Field> campos;
    for (const auto parte : {anexo.cabecalho, anexo.campos})
        for (const CampoDoAnexo& campo : parte)
            campos.push_back({campo.nome, campo.tipo, campo.largura});
    return Table(std::move(campos));
}

Table LinhasDaEntidade(const DescritorDoAnexo& anexo, const Table& documento, int entidade) {
    Table linhas = documento.Where([&](const Row& linha) { return linha.Int(anexo.campoEntidade) == entidade; });
    std::vector<SortKey> ordem;
    for (const char* campo : anexo.ordem)
        ordem.emplace_back(campo);
    linhas.Sort(ordem);
    return linhas;
}

lrf::Anexo AnexoSemGrupos(const DescritorDoAnexo& anexo, const std::optional<QString>& nota) {
    return lrf::Anexo({.numero = anexo.numeroXml,
                       .descricao = anexo.Descricao(),
                       .tipo = 3,
                       .informacaoAdicional = QString(),
                       .notaExplicativa = nota});
}

std::optional<lrf::Anexo> EscreveDocumento(const DescritorDoAnexo& anexo, const Table* documento, int entidade,
                                           const std::optional<QString>& nota) {
    if (!documento)
        return std::nullopt;
    const Table linhas = LinhasDaEntidade(anexo, *documento, entidade);
    if (linhas.IsEmpty())
        return std::nullopt;
    lrf::Anexo escrito = AnexoSemGrupos(anexo, nota);
    escrito.NovoGrupo(1, "Grupo 1");
    const bool trocaDeGrupo = anexo.grupos == RegraDeGrupo::TrocaDeGrupo;
    int grupo = trocaDeGrupo ? linhas[0].Int("GRUPO_NUMERO") : 1;
    for (const Row& linha : linhas) {
        if (trocaDeGrupo && linha.Int("GRUPO_NUMERO") != grupo) {
            grupo = linha.Int("GRUPO_NUMERO");
            escrito.NovoGrupo(grupo, linha.Text("GRUPO_DESCRICAO"));
        }
        const auto escritas = anexo.celulasDaLinha ? anexo.celulas.first(anexo.celulasDaLinha(linha)) : anexo.celulas;
        std::vector<lrf::Celula> celulas;
        for (const CelulaDoAnexo& celula : escritas)
            celulas.push_back({celula.tag, TextoDaCelula(linha, celula)});
        escrito.CriaLinha(linha.Int(anexo.campoNumero), std::move(celulas));
    }
    return escrito;
}

bool CalculaDocumento(Execucao& execucao, const DescritorDoAnexo& anexo, const QString& arquivo,
                      const std::function<Table()>& monta) {
    try {
        // An annex with nothing to list is stored empty, so that the checks know it was computed.
        execucao.GravaAnexo(monta(), arquivo);
        return true;
    } catch (const Error& erro) {
        return execucao.Falha(anexo.ProcedimentoDeCalculo(), erro);
    }
}

bool CalculaDocumentoSeAceito(Execucao& execucao, const DescritorDoAnexo& anexo, const QString& arquivo,
                              const std::function<std::optional<Table>()>& monta) {
    try {
        const std::optional<Table> linhas = monta();
        if (!linhas)
            return false;
        execucao.GravaAnexo(*linhas, arquivo);
        return true;
    } catch (const Error& erro) {
        return execucao.Falha(anexo.ProcedimentoDeCalculo(), erro);
    }
}

bool ValidaDocumento(Execucao& execucao, const DescritorDoAnexo& anexo, const QString& arquivo, const Table* documento,
                     int entidade, const std::function<QStringList(const Table& linhas)>& verifica) {
    if (!documento)
        return false;
    const Table linhas = LinhasDaEntidade(anexo, *documento, entidade);
    const QStringList achados = linhas.IsEmpty() ? QStringList{"não há dados informados"} : verifica(linhas);
    for (const QString& achado : achados)
        execucao.GravaMemoValidacoes(arquivo, achado);
    return achados.isEmpty();
}

Row& IncluiLinha(Table& documento, const NamedValues& chave, const NamedValues& valores) {
    Row* linha = documento.Find(chave);
    if (!linha)
        linha = &documento.Append(chave);
    linha->Set(valores);
    return *linha;
}

QString AvisoDeEstrutura(const QString& arquivo, const Error& erro) {
    return "Ocorreram erros na estrutura do arquivo XML usados para emitir esse relatório. " + erro.Message() +
           "\nExclua o arquivo:\n" + arquivo + "\nSe necessário Digite as informações novamente.";
}

// ---- The typed annexes

namespace {

const DocumentoDigitado& DoGrupo(const AnexoDigitado& anexo, int grupo) {
    if (grupo < 1 || grupo > anexo.Grupos())
        throw Error(QString("O anexo %1 não tem o grupo %2.").arg(QLatin1String(anexo.numero)).arg(grupo));
    return anexo.documentos[static_cast<size_t>(grupo - 1)];
}

// The document of a fixed line.
int GrupoDaLinha(const AnexoDigitado& anexo, const LinhaFixa& linha) {
    return anexo.Agrupado() ? linha.grupo : 1;
}

// Every field of the group's layout is there, whatever else an older document keeps.
void ConfereCampos(const AnexoDigitado& anexo, int grupo, const Table& documento, const QString& nome) {
    const Table vazio = DocumentoVazio(anexo, grupo);
    for (const Field& campo : vazio.Fields())
        if (!documento.Fields().Find(campo.name))
            throw Error(QString("O documento %1 não tem o campo %2.").arg(nome, campo.name));
}

void Ordena(const AnexoDigitado& anexo, Table& linhas) {
    if (anexo.ordem == OrdemDasLinhas::PorValor) {
        linhas.Sort({anexo.campoDaOrdem});
        return;
    }
    std::vector<Row> ordenadas(linhas.begin(), linhas.end());
    std::ranges::stable_sort(
        ordenadas, [&](const Row& a, const Row& b) { return a.Text(anexo.campoDaOrdem) < b.Text(anexo.campoDaOrdem); });
    linhas.Clear();
    for (const Row& linha : ordenadas)
        linhas.AppendCopy(linha);
}

// As the user sees the lines: on the typing grid and in the print.
void OrdenaParaDigitar(const AnexoDigitado& anexo, Table& linhas) {
    if (anexo.campoDaDigitacao)
        linhas.Sort({anexo.campoDaDigitacao});
    else
        Ordena(anexo, linhas);
}

QString ComAnos(const char* titulo, int exercicio) {
    return QString::fromUtf8(titulo)
        .replace("{Y+1}", QString::number(exercicio + 1))
        .replace("{Y-1}", QString::number(exercicio - 1))
        .replace("{Y}", QString::number(exercicio));
}

NamedValues ValoresDaLinhaFixa(const AnexoDigitado& anexo, const Table& documento, const LinhaFixa& fixa, int entidade,
                               int exercicio) {
    const DocumentoDigitado& grupo = DoGrupo(anexo, GrupoDaLinha(anexo, fixa));
    const int grupoGuardado = grupo.grupoGuardado ? grupo.grupoGuardado : fixa.grupo;
    const NamedValues cabecalho{{"ENTIDADE", entidade},
                                {"ANEXO_NUMERO", anexo.numeroXml},
                                {"ANEXO_DESCRICAO", anexo.Descricao()},
                                {"ANEXO_TIPO", grupo.tipo},
                                {"GRUPO_NUMERO", grupoGuardado},
                                {"GRUPO_DESCRICAO", QString("Grupo %1").arg(grupoGuardado)}};
    NamedValues valores;
    for (const NamedValue& valor : cabecalho)
        if (std::ranges::any_of(grupo.cabecalho, [&](const CampoDoAnexo& campo) { return valor.field == campo.nome; }))
            valores.push_back(valor);
    for (const CampoDoAnexo& campo : grupo.campos) {
        const QString nome = QString::fromUtf8(campo.nome);
        if (nome == QLatin1String(anexo.campoDoNumero))
            valores.push_back({nome, fixa.numero});
        else if (nome == QLatin1String(anexo.campoDoTitulo))
            valores.push_back({nome, ComAnos(fixa.titulo, exercicio)});
        else if (nome == u"FILTRO")
            valores.push_back({nome, QString::fromUtf8(fixa.filtro)});
        else if (campo.tipo == FieldType::Text)
            valores.push_back({nome, QString()});
        else if (campo.tipo == FieldType::Real)
            valores.push_back({nome, 0.0});
        else
            valores.push_back({nome, campo.tipo == FieldType::Money ? Value(Currency()) : Value(0)});
    }
    // The set's own layout decides: a field that it lacks raises here, for the warning.
    for (const NamedValue& valor : valores)
        documento.Fields().IndexOf(valor.field);
    return valores;
}

Currency ComoMoeda(const Row& linha, const QString& campo, FieldType tipo) {
    if (linha.IsNull(campo))
        return {};
    switch (tipo) {
    case FieldType::Integer: return Currency::FromInteger(linha.Int64(campo));
    case FieldType::Real: return Currency::FromDouble(linha.Real(campo));
    default: return linha.Money(campo);
    }
}

Value DaMoeda(Currency valor, FieldType tipo) {
    switch (tipo) {
    case FieldType::Integer: return valor.ToScaled(0);
    case FieldType::Real: return valor.ToDouble();
    default: return valor;
    }
}

void SomaAsLinhas(const DocumentoDigitado& grupo, Table& documento) {
    for (const SomaDaLinha& soma : grupo.somasDaLinha) {
        const FieldType tipo = TipoDoCampo(documento.Fields(), soma.coluna);
        std::vector<FieldType> tipos;
        for (const char* parte : soma.partes)
            tipos.push_back(TipoDoCampo(documento.Fields(), parte));
        for (Row& linha : documento) {
            Currency total;
            for (size_t parte = 0; parte < soma.partes.size(); ++parte)
                total += ComoMoeda(linha, soma.partes[parte], tipos[parte]);
            linha.Set(soma.coluna, DaMoeda(total, tipo));
        }
    }
}

void CalculaTotais(const AnexoDigitado& anexo, const DocumentoDigitado& grupo, Table& documento) {
    SomaAsLinhas(grupo, documento);
    for (const TotalDoAnexo& total : grupo.totais) {
        Row* alvo = documento.Find({{anexo.campoDoNumero, total.linha}});
        if (!alvo)
            continue;
        std::vector<FieldType> tipos;
        for (const char* coluna : total.colunas)
            tipos.push_back(TipoDoCampo(documento.Fields(), coluna));
        const auto valoresDe = [&](int numero) {
            statements::Formula::Valores valores(total.colunas.size());
            if (const Row* linha = documento.Find({{anexo.campoDoNumero, numero}}))
                for (size_t coluna = 0; coluna < total.colunas.size(); ++coluna)
                    valores[coluna] = ComoMoeda(*linha, total.colunas[coluna], tipos[coluna]);
            return valores;
        };
        const statements::Formula::Valores somas = statements::Formula(QString::fromLatin1(total.formula))
                                                       .Avalia(total.colunas.size(), valoresDe, Currency::kDecimals);
        for (size_t coluna = 0; coluna < total.colunas.size(); ++coluna)
            alvo->Set(total.colunas[coluna], DaMoeda(somas[coluna], tipos[coluna]));
    }
}

bool Falha(const VerificacaoDoAnexo& verificacao, const QString& texto) {
    switch (verificacao.teste) {
    case Teste::Vazio: return texto.isEmpty();
    case Teste::DataInvalida: return !texto.isEmpty() && !ParseDate(texto);
    case Teste::CPF: return !ValidaCPF(RetiraMascara(texto));
    case Teste::CNPJ: return !ValidaCNPJ(RetiraMascara(texto));
    }
    return false;
}

QStringList Verifica(const AnexoDigitado& anexo, const DocumentoDigitado& grupo, const Table& linhas) {
    QStringList achados;
    for (const Row& linha : linhas)
        for (const VerificacaoDoAnexo& verificacao : grupo.verificacoes) {
            const QString texto = linha.Text(verificacao.campo).trimmed();
            if (Falha(verificacao, texto))
                achados << "Linha : " + linha.Text(anexo.campoDoNumero) + ", " +
                               QString::fromUtf8(verificacao.mensagem).replace("{valor}", texto);
        }
    if (grupo.verificaDocumento)
        achados << grupo.verificaDocumento(linhas);
    return achados;
}

} // namespace

QString AnexoDigitado::Descricao() const {
    return QString("Anexo %1 - BG").arg(numeroXml);
}

Table DocumentoVazio(const AnexoDigitado& anexo, int grupo) {
    std::vector<Field> campos;
    for (const auto parte : {DoGrupo(anexo, grupo).cabecalho, DoGrupo(anexo, grupo).campos})
        for (const CampoDoAnexo& campo : parte)
            campos.push_back({campo.nome, campo.tipo, campo.largura});
    return Table(std::move(campos));
}

QStringList NomesDosDocumentos(const AnexoDigitado& anexo, const QString& entidade) {
    return NomesDosDocumentos(*AnexoPorNumero(Anexos(), QString::fromLatin1(anexo.numero)), entidade);
}

Table LinhasDaEntidade(const AnexoDigitado& anexo, int grupo, const Table& documento, int entidade,
                       const QString& nome) {
    ConfereCampos(anexo, grupo, documento, nome);
    Table linhas = documento.Where([&](const Row& linha) { return linha.Int("ENTIDADE") == entidade; });
    Ordena(anexo, linhas);
    return linhas;
}

RespostaDaDigitacao DigitarXML(Execucao& execucao, ConjuntosDeDigitacao& conjuntos, const AnexoDigitado& anexo,
                               const QStringList& documentos) {
    try {
        for (int grupo = 1; grupo <= anexo.Grupos(); ++grupo) {
            const QString nome = documentos.value(grupo - 1);
            std::optional<Table> guardado = execucao.AbreAnexo(nome);
            if (guardado) {
                ConfereCampos(anexo, grupo, *guardado, nome);
                OrdenaParaDigitar(anexo, *guardado);
            }
            conjuntos.Abre(grupo, guardado ? std::move(*guardado) : DocumentoVazio(anexo, grupo));
        }
        return {true, {}};
    } catch (const Error& erro) {
        return {false, QString("Ocorreu um problema no procedimento DigitarXML%1.\n%2")
                           .arg(QLatin1String(anexo.numero), erro.Message())};
    }
}

void Conteudo_Xml(Execucao& execucao, ConjuntosDeDigitacao& conjuntos, const AnexoDigitado& anexo,
                  const QStringList& documentos) {
    std::vector<bool> vazios;
    for (int grupo = 1; grupo <= anexo.Grupos(); ++grupo)
        vazios.push_back(conjuntos.Conjunto(grupo).Rows().IsEmpty());
    for (const LinhaFixa& fixa : anexo.linhasFixas) {
        const int grupo = GrupoDaLinha(anexo, fixa);
        if (!vazios[static_cast<size_t>(grupo - 1)])
            continue;
        TableModel& conjunto = conjuntos.Conjunto(grupo);
        try {
            const NamedValues valores =
                ValoresDaLinhaFixa(anexo, conjunto.Rows(), fixa, execucao.chaves.Entidade(), execucao.chaves.exercicio);
            if (const auto linha = conjunto.Rows().Locate({{anexo.campoDoNumero, fixa.numero}})) {
                conjunto.Set(*linha, valores);
            } else {
                const ConjuntosDeDigitacao::ForaDaRotina foraDaRotina(conjuntos);
                conjuntos.NovaLinha(grupo, valores);
            }
        } catch (const Error& erro) {
            execucao.dm.Mensagem(AvisoDeEstrutura(documentos.value(grupo - 1), erro), MessageKind::Warning);
        }
    }
}

void Calcular_Colunas(const AnexoDigitado& anexo, std::span<Table> documentos) {
    for (int grupo = 1; grupo <= std::min(anexo.Grupos(), static_cast<int>(documentos.size())); ++grupo)
        CalculaTotais(anexo, DoGrupo(anexo, grupo), documentos[static_cast<size_t>(grupo - 1)]);
}

std::optional<lrf::Anexo> EscreveDigitado(const AnexoDigitado& anexo, const Documentos& documentos, int entidade) {
    const auto linhasDe = [&](int grupo) {
        const Table* documento = documentos.Grupo(grupo);
        return documento ? LinhasDaEntidade(anexo, grupo, *documento, entidade, documentos.nomes.value(grupo - 1))
                         : Table();
    };
    const Table primeiras = linhasDe(1);
    const bool cadaUm = anexo.Agrupado() && anexo.escrita == EscritaDosGrupos::CadaUm;
    if ((primeiras.IsEmpty() && !cadaUm) || (anexo.escreveSe && !anexo.escreveSe(primeiras)))
        return std::nullopt;
    lrf::Anexo escrito({.numero = anexo.numeroXml,
                        .descricao = anexo.Descricao(),
                        .tipo = 3,
                        .informacaoAdicional = QString(),
                        .notaExplicativa = documentos.nota});
    int corrida = 0;
    const auto escreveLinha = [&](const DocumentoDigitado& grupo, const Row& linha) {
        std::vector<lrf::Celula> celulas;
        for (const CelulaDoAnexo& celula : grupo.celulas)
            celulas.push_back({celula.tag, TextoDaCelula(linha, celula)});
        if (anexo.celulasDaLinha)
            celulas = anexo.celulasDaLinha(linha, std::move(celulas));
        ++corrida;
        if (anexo.numeracao == Numeracao::ComoDigitada)
            escrito.CriaLinha(linha.Text(anexo.campoDoNumero), std::move(celulas));
        else
            escrito.CriaLinha(anexo.numeracao == Numeracao::Corrida ? corrida : linha.Int(anexo.campoDoNumero),
                              std::move(celulas));
    };
    if (!anexo.Agrupado()) {
        escrito.NovoGrupo(1, "Grupo 1");
        // The first group is written as 1 whatever its lines store; a new one opens where the number changes.
        const bool trocaDeGrupo = primeiras.Fields().Find("GRUPO_NUMERO").has_value();
        int grupo = trocaDeGrupo ? primeiras[0].Int("GRUPO_NUMERO") : 1;
        for (const Row& linha : primeiras) {
            if (trocaDeGrupo && linha.Int("GRUPO_NUMERO") != grupo) {
                grupo = linha.Int("GRUPO_NUMERO");
                escrito.NovoGrupo(grupo, linha.Text("GRUPO_DESCRICAO"));
            }
            escreveLinha(anexo.documentos[0], linha);
        }
        return escrito;
    }
    bool escreveuAlgum = false;
    for (int grupo = 1; grupo <= anexo.Grupos(); ++grupo) {
        const Table linhas = grupo == 1 ? primeiras : linhasDe(grupo);
        if (linhas.IsEmpty())
            continue;
        escrito.NovoGrupo(grupo, QString("Grupo %1").arg(grupo));
        for (const Row& linha : linhas)
            escreveLinha(DoGrupo(anexo, grupo), linha);
        escreveuAlgum = true;
    }
    if (!escreveuAlgum)
        return std::nullopt;
    return escrito;
}

std::optional<lrf::Anexo> EscreveDigitado(const AnexoDigitado& anexo, Execucao& execucao,
                                          const Documentos& documentos) {
    return EscreveDigitado(anexo, documentos, execucao.chaves.Entidade());
}

bool ValidaDigitado(Execucao& execucao, const AnexoDigitado& anexo, const Documentos& documentos) {
    QStringList achados;
    for (int grupo = 1; grupo <= anexo.Grupos(); ++grupo)
        if (const Table* documento = documentos.Grupo(grupo)) {
            // The findings follow the lines as the user sees them.
            Table linhas = LinhasDaEntidade(anexo, grupo, *documento, execucao.chaves.Entidade(),
                                            documentos.nomes.value(grupo - 1));
            OrdenaParaDigitar(anexo, linhas);
            achados << Verifica(anexo, DoGrupo(anexo, grupo), linhas);
        }
    for (const QString& achado : achados)
        execucao.GravaMemoValidacoes(documentos.nomes.value(0), achado);
    return achados.isEmpty();
}

void ImprimeDigitado(Execucao& execucao, const AnexoDigitado& anexo) {
    try {
        const QStringList nomes = NomesDosDocumentos(anexo, execucao.chaves.entidadePadrao);
        // Tables of this print alone: an entity without documents prints empty, never what was printed before.
        std::vector<std::pair<QString, Table>> tabelas;
        for (int grupo = 1; grupo <= anexo.Grupos(); ++grupo) {
            Table tabela = DocumentoVazio(anexo, grupo);
            if (std::optional<Table> guardado = execucao.AbreAnexo(nomes.value(grupo - 1))) {
                const QString nome = nomes.value(grupo - 1);
                ConfereCampos(anexo, grupo, *guardado, nome);
                // The document is the entity's own: its every line prints, as stored; only the file picks by entity.
                OrdenaParaDigitar(anexo, *guardado);
                for (const Row& linha : *guardado)
                    tabela.AppendCopy(linha);
            }
            PontuaDocumentos(tabela, anexo.documentosImpressos);
            tabelas.emplace_back(QString("G%1").arg(grupo), std::move(tabela));
        }
        ImprimeAnexo(execucao, QString::fromUtf8(anexo.layout), std::move(tabelas));
    } catch (const Error& erro) {
        execucao.Falha(QString("imprimir XML%1").arg(QLatin1String(anexo.numero)), erro);
    }
}

} // namespace general_balance
