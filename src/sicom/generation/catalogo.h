// The court's files. One table for each kind of delivery drives both the screen's choices and the run.
#pragma once

#include <QString>

#include <span>

namespace sicom {

class Arquivo;
class Remessa;

enum class TipoArq { LOA, Mensal, Folha };

// "LOA", "MENSAL" or "FOLHA", as in the archive's name.
QString NomeDoTipo(TipoArq tipo);

using Escritor = void(Remessa&, Arquivo&);

struct Leiaute {
    const char* codigo;
    int brancos; // Of the trailer, which is as long as every other line: brancos + 8. With 0 there is no trailer.
    Escritor* gera;
    const char* legenda = "";
};

// In the order in which they are written.
std::span<const Leiaute> Leiautes(TipoArq tipo);

// "EMP0320.txt" and "DSP2020.txt", but "IDE.TXT" and "ORGAO.TXT" in every delivery.
QString NomeDoArquivo(const Leiaute& leiaute, const Remessa& remessa);

} // namespace sicom
