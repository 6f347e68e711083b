// The roles of an entity's responsible persons, as TIPO_RESP stores them and the court's files and annexes read them.
#pragma once

#include <QStringList>

QStringList TiposDeResponsavel();
