#include "core/responsaveis.h"

QStringList TiposDeResponsavel() {
    return {"1 - Gestor/Ordenador Despesa",
            "2 - Gestor",
            "3 - Ordenador de Despesa",
            "4 - Contador",
            "5 - Controle Interno",
            "6 - Jurídico",
            "7 - Outros"};
}
