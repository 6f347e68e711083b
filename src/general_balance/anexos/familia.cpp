#include "general_balance/anexos/familia.h"

#include "core/document_store.h"
#include "core/util/text.h"
#include "general_balance/execucao.h"
#include "general_balance/xml/escritor.h"
#include "platform/base/error.h"

namespace general_balance {
namespace {

QString TextoDaCelula(const Row& linha, const CelulaDoAnexo& celula) {
    switch (celula.forma) {
    case FormaDaCelula::Dinheiro: return ValorZeroPontoZero(linha.Money(celula.campo));
    case FormaDaCelula::Texto: return linha.Text(celula.campo);
    case FormaDaCelula::SeVazio: return SeVazio(linha.Text(celula.campo), ".");
    case FormaDaCelula::SoNumeros: return SeVazio(SoNumeros(linha.Text(celula.campo)), ".");
    }
    return {};
}

} // namespace

QString DescritorDoAnexo::Descricao() const {
    return QString("Anexo %1 - BG").arg(numeroXml);
}

QString DescritorDoAnexo::ProcedimentoDeCalculo() const {
    return QString("Cria_Xml") + numero;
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

std::optional<lrf::Anexo> EscreveDocumento(const DescritorDoAnexo& anexo, const Table* documento, int entidade,
                                           const std::optional<QString>& nota) {
    if (!documento)
        return std::nullopt;
    const Table linhas = LinhasDaEntidade(anexo, *documento, entidade);
    if (linhas.IsEmpty())
        return std::nullopt;
    lrf::Anexo escrito({.numero = anexo.numeroXml,
                        .descricao = anexo.Descricao(),
                        .tipo = 3,
                        .informacaoAdicional = QString(),
                        .notaExplicativa = nota});
    escrito.NovoGrupo(1, "Grupo 1");
    const bool trocaDeGrupo = anexo.grupos == RegraDeGrupo::TrocaDeGrupo;
    int grupo = trocaDeGrupo ? linhas[0].Int("GRUPO_NUMERO") : 1;
    for (const Row& linha : linhas) {
        if (trocaDeGrupo && linha.Int("GRUPO_NUMERO") != grupo) {
            grupo = linha.Int("GRUPO_NUMERO");
            escrito.NovoGrupo(grupo, linha.Text("GRUPO_DESCRICAO"));
        }
        const std::span<const CelulaDoAnexo> doGrupo =
            anexo.celulasDoGrupo
                ? anexo.celulas.first(std::min(anexo.celulas.size(), anexo.celulasDoGrupo(linha.Int("GRUPO_NUMERO"))))
                : anexo.celulas;
        std::vector<lrf::Celula> celulas;
        for (const CelulaDoAnexo& celula : doGrupo)
            celulas.push_back({celula.tag, TextoDaCelula(linha, celula)});
        escrito.CriaLinha(linha.Int(anexo.campoNumero), std::move(celulas));
    }
    return escrito;
}

std::optional<lrf::Anexo> EscreveGrupos(std::span<const DescritorDoAnexo* const> grupos, const Documentos& documentos,
                                        int entidade) {
    std::optional<lrf::Anexo> escrito;
    for (std::size_t indice = 0; indice < grupos.size(); ++indice) {
        const int grupo = static_cast<int>(indice) + 1;
        const std::optional<lrf::Anexo> doGrupo =
            EscreveDocumento(*grupos[indice], documentos.Grupo(grupo), entidade, documentos.nota);
        if (!doGrupo)
            continue;
        if (!escrito)
            escrito.emplace(doGrupo->Cabecalho());
        escrito->NovoGrupo(grupo, QString("Grupo %1").arg(grupo));
        for (const lrf::Linha& linha : doGrupo->Grupos().front().linhas)
            escrito->CriaLinha(linha.numero.value_or(0), linha.celulas);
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

void IncluiLinhasFixas(Table& documento, std::span<const LinhaFixa> linhas, const char* campoNumero,
                       const char* campoTitulo, const NamedValues& valores) {
    for (const LinhaFixa& fixa : linhas) {
        NamedValues daLinha = valores;
        daLinha.push_back({campoTitulo, RemoveAcentos(QString::fromUtf8(fixa.titulo))});
        daLinha.push_back({"FILTRO", fixa.filtro});
        IncluiLinha(documento, {{campoNumero, fixa.numero}}, daLinha);
    }
}

void SomaLinhasFixas(Table& documento, std::span<const LinhaFixa> linhas, const char* campoNumero,
                     std::span<const char* const> colunas) {
    std::vector<Currency> somas(colunas.size());
    for (const LinhaFixa& fixa : linhas) {
        Row* linha = documento.Find({{campoNumero, fixa.numero}});
        const bool soma = QLatin1String(fixa.filtro) == u"SOMA";
        for (std::size_t coluna = 0; coluna < colunas.size(); ++coluna) {
            if (soma) {
                if (linha)
                    linha->Set(colunas[coluna], somas[coluna]);
                somas[coluna] = Currency();
            } else if (linha) {
                somas[coluna] += fixa.sinal < 0 ? -linha->Money(colunas[coluna]) : linha->Money(colunas[coluna]);
            }
        }
    }
}

} // namespace general_balance
