<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AnswerWait</name>
    <message>
        <source>Peer is closing: the controller closed the link without an answer</source>
        <translation>Peer is closing: de controller sloot de verbinding zonder antwoord</translation>
    </message>
    <message>
        <source>Controller answered: %1</source>
        <translation>De controller antwoordde: %1</translation>
    </message>
</context>
<context>
    <name>ChanRow</name>
    <message>
        <source>%1 only shows what the schedule says; no key changes it</source>
        <translation>%1 toont alleen wat het schema zegt; geen toets verandert het</translation>
    </message>
    <message>
        <source>None of the four modes is chosen: the file gives this switch mode %1, which no button shows. It is kept and saved as it is, and treated as light mode, until you choose one.</source>
        <translation>Geen van de vier standen is gekozen: het bestand geeft deze schakelaar stand %1, die geen knop toont. Die blijft staan en wordt zo opgeslagen, en telt als de stand Licht, tot u er een kiest.</translation>
    </message>
    <message>
        <source>first on-time</source>
        <translation>Aan-1</translation>
    </message>
    <message>
        <source>first off-time</source>
        <translation>Uit-1</translation>
    </message>
    <message>
        <source>second on-time</source>
        <translation>Aan-2</translation>
    </message>
    <message>
        <source>second off-time</source>
        <translation>Uit-2</translation>
    </message>
    <message>
        <source>mode %1, %2 of %3</source>
        <translation>stand %1, %2 van %3</translation>
    </message>
    <message>
        <source>description</source>
        <translation>omschrijving</translation>
    </message>
    <message>
        <source>light-on threshold</source>
        <translation>Licht nivo Aan</translation>
    </message>
    <message>
        <source>light-on threshold spinner</source>
        <translation>pijltjes bij Licht nivo Aan</translation>
    </message>
    <message>
        <source>light-off threshold</source>
        <translation>Licht nivo Uit</translation>
    </message>
    <message>
        <source>light-off threshold spinner</source>
        <translation>pijltjes bij Licht nivo Uit</translation>
    </message>
    <message>
        <source>on now</source>
        <translation>Nu Aan</translation>
    </message>
    <message>
        <source>mode %1</source>
        <translation>stand %1</translation>
    </message>
    <message>
        <source>description %1</source>
        <translation>omschrijving %1</translation>
    </message>
    <message>
        <source>first on-time spinner</source>
        <translation>pijltjes bij Aan-1</translation>
    </message>
    <message>
        <source>first off-time spinner</source>
        <translation>pijltjes bij Uit-1</translation>
    </message>
    <message>
        <source>second on-time spinner</source>
        <translation>pijltjes bij Aan-2</translation>
    </message>
    <message>
        <source>second off-time spinner</source>
        <translation>pijltjes bij Uit-2</translation>
    </message>
</context>
<context>
    <name>ColumnHelp</name>
    <message>
        <source>The switch: its group, I to IV, and its unit, 1 to 4, as the controller knows it.</source>
        <translation>De schakelaar: zijn groep, I tot IV, en zijn nummer, 1 tot 4, zoals de controller hem kent.</translation>
    </message>
    <message>
        <source>What the switch is for, in your words; saved in Timers.Ini.</source>
        <translation>Waar de schakelaar voor is, in uw eigen woorden; opgeslagen in Timers.Ini.</translation>
    </message>
    <message>
        <source>The light thresholds&apos; arrows: they move the thresholds beside them here only, and what those show is not saved.</source>
        <translation>De pijltjes van de lichtdrempels: ze verstellen de drempels ernaast alleen hier, en wat die dan tonen, wordt niet opgeslagen.</translation>
    </message>
    <message>
        <source>Whether the schedule has the switch on now. The controller switches it; this box only shows what the schedule says.</source>
        <translation>Of de schakelaar volgens het schema nu aan staat (Nu Aan). De controller schakelt hem; dit vakje toont alleen wat het schema zegt.</translation>
    </message>
    <message>
        <source>Window %1 switches on at this time, every day. Type a time such as 18:30, or step it: Up and Down a minute, Page Up and Page Down an hour, Home and End to 00:00 and 23:59.</source>
        <translation>Venster %1 zet de schakelaar elke dag op dit tijdstip aan. Typ een tijd zoals 18:30, of verstel hem: pijl omhoog en omlaag per minuut, Page Up en Page Down per uur, Home en End naar 00:00 en 23:59.</translation>
    </message>
    <message>
        <source>Window %1 switches off at this time, every day. Type a time such as 18:30, or step it: Up and Down a minute, Page Up and Page Down an hour, Home and End to 00:00 and 23:59.</source>
        <translation>Venster %1 zet de schakelaar elke dag op dit tijdstip uit. Typ een tijd zoals 18:30, of verstel hem: pijl omhoog en omlaag per minuut, Page Up en Page Down per uur, Home en End naar 00:00 en 23:59.</translation>
    </message>
    <message>
        <source>The light level to switch on at, kept in the file for light mode. The arrows beside it move it here only: what it shows is not saved.</source>
        <translation>Het lichtniveau waarop de schakelaar aan gaat, bewaard in het bestand voor de stand Licht. De pijltjes ernaast verstellen het alleen hier: wat het dan toont, wordt niet opgeslagen.</translation>
    </message>
    <message>
        <source>The light level to switch off at, kept in the file for light mode. The arrows beside it move it here only: what it shows is not saved.</source>
        <translation>Het lichtniveau waarop de schakelaar uit gaat, bewaard in het bestand voor de stand Licht. De pijltjes ernaast verstellen het alleen hier: wat het dan toont, wordt niet opgeslagen.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help.</source>
        <translation>Deze hulp tonen.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version.</source>
        <translation>De versie van het programma tonen.</translation>
    </message>
    <message>
        <source>Keep the Timers.Ini of &lt;folder&gt; instead of the current folder&apos;s, for the window and a script alike.</source>
        <translation>Het Timers.Ini-bestand in &lt;folder&gt; bijhouden in plaats van dat in de huidige map, voor het venster en een script allebei.</translation>
    </message>
    <message>
        <source>Print the sixteen rows, a line each, as the day&apos;s overview copies them, without a window.</source>
        <translation>De zestien rijen afdrukken, elk op een regel, zoals het Dagoverzicht ze kopieert, zonder venster.</translation>
    </message>
    <message>
        <source>Set the rows that &lt;file&gt;&apos;s lines name (&quot;I 3 Drie: timer 07:00-08:00 18:00-19:00&quot;) to their times and modes; - reads standard input. Nothing changes unless every line reads. A time may be sunrise or sunset (sunset-00:30), at the Latitude and Longitude of ~/.config/timers/timers.conf.</source>
        <translation>De rijen die de regels van &lt;file&gt; noemen (&quot;I 3 Drie: timer 07:00-08:00 18:00-19:00&quot;) op hun tijden en standen zetten; - leest de standaardinvoer. Er verandert niets tenzij elke regel te lezen is. Een tijd mag sunrise of sunset zijn (sunset-00:30), op de Latitude en Longitude uit ~/.config/timers/timers.conf.</translation>
    </message>
    <message>
        <source>Send the schedule to the controller, as Connect by LAN does, and print its answer.</source>
        <translation>Het schema naar de controller sturen, zoals Connect by LAN doet, en zijn antwoord afdrukken.</translation>
    </message>
    <message>
        <source>With --send: by the Internet address.</source>
        <translation>Met --send: via het internetadres.</translation>
    </message>
    <message>
        <source>Keeps the daily schedule of sixteen remote-controlled mains switches and hands it to their controller.
The schedule is the file Timers.Ini in the current folder, or in --folder: read at start, saved when the
program ends. --apply, --print and --send, in that order, work without a display; where a window keeps
the folder, they go to it, and where another script does, they wait for it up to 30 s.
The window alone takes Qt&apos;s own options too (-platform, -display, -style, -session ...); -- ends the
options.
Exit status: 0 when all went well, 1 when something asked for failed, 2 for a wrong command line.</source>
        <translation>Houdt het dagschema bij van zestien op afstand bediende stopcontactschakelaars en geeft het aan hun controller.
Het schema is het bestand Timers.Ini in de huidige map, of in --folder: gelezen bij de start, opgeslagen als
het programma stopt. --apply, --print en --send werken, in die volgorde, zonder beeldscherm; houdt een venster
de map bij, dan gaan ze naar dat venster, en houdt een ander script hem bij, dan wachten ze er tot 30 s op.
Alleen het venster neemt ook de opties van Qt zelf (-platform, -display, -style, -session ...); -- beëindigt
de opties.
Afsluitstatus: 0 als alles goed ging, 1 als iets wat gevraagd werd mislukte, 2 bij een verkeerde opdrachtregel.</translation>
    </message>
    <message>
        <source>Try timers --help.</source>
        <translation>Probeer timers --help.</translation>
    </message>
    <message>
        <source>takes no arguments, but was given &quot;%1&quot;.</source>
        <translation>neemt geen argumenten, maar kreeg &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--folder takes one folder.</source>
        <translation>--folder neemt één map.</translation>
    </message>
    <message>
        <source>--folder needs a folder.</source>
        <translation>--folder heeft een map nodig.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be found: %2</source>
        <translation>de map %1 is niet te vinden: %2</translation>
    </message>
    <message>
        <source>%1 is no folder.</source>
        <translation>%1 is geen map.</translation>
    </message>
    <message>
        <source>%1 is one of Qt&apos;s options, which the window alone takes.</source>
        <translation>%1 is een van de opties van Qt, en die neemt alleen het venster.</translation>
    </message>
    <message>
        <source>%1 takes nothing beside it.</source>
        <translation>%1 neemt niets ernaast.</translation>
    </message>
    <message>
        <source>--internet goes with --send.</source>
        <translation>--internet hoort bij --send.</translation>
    </message>
    <message>
        <source>nothing to do: a script gives --print, --apply or --send; a window, none.</source>
        <translation>niets te doen: een script geeft --print, --apply of --send; een venster geen van drieën.</translation>
    </message>
    <message>
        <source>--apply needs a file, or - for standard input.</source>
        <translation>--apply heeft een bestand nodig, of - voor de standaardinvoer.</translation>
    </message>
    <message>
        <source>--apply takes one file.</source>
        <translation>--apply neemt één bestand.</translation>
    </message>
    <message>
        <source>For this run only, the controller&apos;s address on the local network, and its port: 10.0.0.7, 10.0.0.7:4713, [fd00::7]:4713. Kept nowhere.</source>
        <translation>Alleen voor deze keer: het adres van de controller op het lokale netwerk, met zijn poort: 10.0.0.7, 10.0.0.7:4713, [fd00::7]:4713. Wordt nergens bewaard.</translation>
    </message>
    <message>
        <source>For this run only, the controller&apos;s address on the Internet, and its port. Kept nowhere.</source>
        <translation>Alleen voor deze keer: het adres van de controller op internet, met zijn poort. Wordt nergens bewaard.</translation>
    </message>
    <message>
        <source>%1 takes one address.</source>
        <translation>%1 neemt één adres.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; does not read: %3</source>
        <translation>%1 &quot;%2&quot; is niet te lezen: %3</translation>
    </message>
    <message>
        <source>controller on the local network: %1
controller on the Internet: %2
</source>
        <translation>controller op het lokale netwerk: %1
controller op internet: %2
</translation>
    </message>
    <message>
        <source>
The link window&apos;s Controller dialog sets where the controller is, kept in
%1.
A connect and --send dial now:
%2</source>
        <translation>
De dialoog Controller van het verbindingsvenster stelt in waar de controller is, bewaard in
%1.
Een verbinding en --send kiezen nu:
%2</translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>it is not a file</source>
        <translation>het is geen bestand</translation>
    </message>
    <message>
        <source>it is larger than settings are</source>
        <translation>het is groter dan instellingen ooit zijn</translation>
    </message>
    <message>
        <source>it is not in the settings&apos; format, lines of KEY=VALUE under [SECTION] heads</source>
        <translation>het is niet in de vorm van instellingen, regels KEY=VALUE onder koppen [SECTION]</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 is niet te lezen: %2</translation>
    </message>
    <message>
        <source>there is no folder for the user&apos;s settings</source>
        <translation>er is geen map voor de instellingen van de gebruiker</translation>
    </message>
    <message>
        <source>no room to make the settings in: %1</source>
        <translation>geen ruimte om de instellingen in te maken: %1</translation>
    </message>
    <message>
        <source>no room to make the settings in</source>
        <translation>geen ruimte om de instellingen in te maken</translation>
    </message>
</context>
<context>
    <name>ControllerAddress</name>
    <message>
        <source>Empty: give an IPv4 or IPv6 address or a host name.</source>
        <translation>Leeg: geef een IPv4- of IPv6-adres of een hostnaam.</translation>
    </message>
    <message>
        <source>Not an IPv6 address, nor a host name, which holds no colon.</source>
        <translation>Geen IPv6-adres, en ook geen hostnaam, want daarin staat geen dubbele punt.</translation>
    </message>
    <message>
        <source>Not an IPv4 address: four numbers from 0 to 255, split by dots.</source>
        <translation>Geen IPv4-adres: vier getallen van 0 tot 255, gescheiden door punten.</translation>
    </message>
    <message>
        <source>A host name holds letters, digits and hyphens, in parts split by dots.</source>
        <translation>Een hostnaam bestaat uit letters, cijfers en koppeltekens, in delen gescheiden door punten.</translation>
    </message>
    <message>
        <source>A host name has no empty part between two dots.</source>
        <translation>Een hostnaam heeft geen leeg deel tussen twee punten.</translation>
    </message>
    <message>
        <source>A part of a host name neither starts nor ends with a hyphen.</source>
        <translation>Een deel van een hostnaam begint en eindigt niet met een koppelteken.</translation>
    </message>
    <message>
        <source>A part of a host name between dots is at most 63 characters long.</source>
        <translation>Een deel van een hostnaam tussen punten is hoogstens 63 tekens lang.</translation>
    </message>
    <message>
        <source>A host name is at most 253 characters long.</source>
        <translation>Een hostnaam is hoogstens 253 tekens lang.</translation>
    </message>
    <message>
        <source>A port is a whole number from 1 to 65535.</source>
        <translation>Een poort is een geheel getal van 1 tot 65535.</translation>
    </message>
    <message>
        <source>An IPv6 address in brackets is [ADDRESS] or [ADDRESS]:PORT.</source>
        <translation>Een IPv6-adres tussen haken is [ADDRESS] of [ADDRESS]:PORT.</translation>
    </message>
    <message>
        <source>A port follows the colon.</source>
        <translation>Na de dubbele punt komt een poort.</translation>
    </message>
    <message>
        <source>Only an IPv6 address goes in brackets.</source>
        <translation>Alleen een IPv6-adres staat tussen haken.</translation>
    </message>
</context>
<context>
    <name>ControllerLink</name>
    <message>
        <source>connect to send</source>
        <translation>verbind om te sturen</translation>
    </message>
    <message>
        <source>sending</source>
        <translation>wordt gestuurd</translation>
    </message>
    <message>
        <source>trying again in 1 minute</source>
        <translation>nieuwe poging over 1 minuut</translation>
    </message>
    <message>
        <source>trying again in %1 minutes</source>
        <translation>nieuwe poging over %1 minuten</translation>
    </message>
    <message>
        <source>sending in %1 s</source>
        <translation>wordt over %1 s gestuurd</translation>
    </message>
    <message>
        <source>the controller has not been sent the last changes; the next connect sends them.</source>
        <translation>de controller heeft de laatste wijzigingen nog niet gekregen; de volgende verbinding stuurt ze.</translation>
    </message>
    <message>
        <source>no answer in %1 s</source>
        <translation>geen antwoord binnen %1 s</translation>
    </message>
    <message>
        <source>the last changes could not be sent to the controller (%1).</source>
        <translation>de laatste wijzigingen konden niet naar de controller worden gestuurd (%1).</translation>
    </message>
    <message>
        <source>Another script&apos;s send is under way</source>
        <translation>Een ander script is al aan het sturen</translation>
    </message>
    <message>
        <source>The window&apos;s link to %1 stands; send once it has closed</source>
        <translation>De verbinding van het venster met %1 staat nog; stuur als die dicht is</translation>
    </message>
    <message>
        <source>The controller did not answer within %1 s</source>
        <translation>De controller antwoordde niet binnen %1 s</translation>
    </message>
</context>
<context>
    <name>ControllerRecord</name>
    <message>
        <source>The controller has not answered for %1 s</source>
        <translation>De controller antwoordt al %1 s niet</translation>
    </message>
    <message>
        <source>The controller has not answered yet</source>
        <translation>De controller heeft nog niet geantwoord</translation>
    </message>
    <message>
        <source>The controller at %1 has not answered yet</source>
        <translation>De controller op %1 heeft nog niet geantwoord</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mrt</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mei</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dec</translation>
    </message>
    <message>
        <source>Controller answered at %1 on %2 %3</source>
        <translation>De controller antwoordde om %1 op %2 %3</translation>
    </message>
    <message>
        <source>Controller answered at %1</source>
        <translation>De controller antwoordde om %1</translation>
    </message>
    <message>
        <source>%1. The last changes did not reach it: %2</source>
        <translation>%1. De laatste wijzigingen kwamen er niet aan: %2</translation>
    </message>
    <message>
        <source>%1. Changed since: %2</source>
        <translation>%1. Sindsdien gewijzigd: %2</translation>
    </message>
    <message>
        <source>When the controller last answered a schedule, and whether the schedule has changed since: the controller holds the one it answered.</source>
        <translation>Wanneer de controller voor het laatst op een schema antwoordde, en of het schema sindsdien is gewijzigd: de controller houdt het schema waarop hij antwoordde.</translation>
    </message>
</context>
<context>
    <name>ControllerSettings</name>
    <message>
        <source>; its settings are not used</source>
        <translation>; de instellingen erin worden niet gebruikt</translation>
    </message>
    <message>
        <source>%1: %2=%3 does not read: %4 It is not used.</source>
        <translation>%1: %2=%3 is niet te lezen: %4 Het wordt niet gebruikt.</translation>
    </message>
    <message>
        <source>the build</source>
        <translation>de build</translation>
    </message>
    <message>
        <source>the system&apos;s settings, </source>
        <translation>de instellingen van het systeem, </translation>
    </message>
    <message>
        <source>the user&apos;s settings, </source>
        <translation>de instellingen van de gebruiker, </translation>
    </message>
    <message>
        <source>the command line, for this run</source>
        <translation>de opdrachtregel, voor deze keer</translation>
    </message>
    <message>
        <source>from </source>
        <translation>uit </translation>
    </message>
    <message>
        <source>the address from %1, the port from %2</source>
        <translation>het adres uit %1, de poort uit %2</translation>
    </message>
    <message>
        <source>%1, port %2 (%3)</source>
        <translation>%1, poort %2 (%3)</translation>
    </message>
</context>
<context>
    <name>DayPlan</name>
    <message>
        <source>always on</source>
        <translation>altijd aan</translation>
    </message>
    <message>
        <source>always off</source>
        <translation>altijd uit</translation>
    </message>
    <message>
        <source>not switched</source>
        <translation>niet geschakeld</translation>
    </message>
    <message>
        <source>off all day</source>
        <translation>de hele dag uit</translation>
    </message>
    <message>
        <source>on at %1 tomorrow</source>
        <translation>morgen aan om %1</translation>
    </message>
    <message>
        <source>off at %1 tomorrow</source>
        <translation>morgen uit om %1</translation>
    </message>
    <message>
        <source>on at %1</source>
        <translation>aan om %1</translation>
    </message>
    <message>
        <source>off at %1</source>
        <translation>uit om %1</translation>
    </message>
    <message>
        <source>light mode, not switched by the program</source>
        <translation>stand Licht, het programma schakelt niet</translation>
    </message>
    <message>
        <source>mode %1, not switched by the program</source>
        <translation>stand %1, het programma schakelt niet</translation>
    </message>
    <message>
        <source>timer, no window</source>
        <translation>timer, geen venster</translation>
    </message>
    <message>
        <source>on %1 to %2</source>
        <translation>aan van %1 tot %2</translation>
    </message>
    <message>
        <source> and %1 to %2</source>
        <translation> en van %1 tot %2</translation>
    </message>
    <message>
        <source>; on now; </source>
        <translation>; nu aan; </translation>
    </message>
    <message>
        <source>; off now; </source>
        <translation>; nu uit; </translation>
    </message>
</context>
<context>
    <name>DescriptionBox</name>
    <message>
        <source>A description cannot hold a double quote, which ends it in Timers.Ini</source>
        <translation>Een omschrijving mag geen dubbel aanhalingsteken bevatten; dat beëindigt haar in Timers.Ini</translation>
    </message>
    <message>
        <source>A description is one line</source>
        <translation>Een omschrijving is één regel</translation>
    </message>
    <message>
        <source>; nothing was pasted</source>
        <translation>; er is niets geplakt</translation>
    </message>
    <message>
        <source>%1 characters do not fit: the descriptions have room for %2 more; nothing was pasted</source>
        <translation>%1 tekens passen niet: in de omschrijvingen is nog ruimte voor %2; er is niets geplakt</translation>
    </message>
    <message>
        <source>; nothing was typed</source>
        <translation>; er is niets getypt</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>cannot open the display: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>kan het beeldscherm niet openen: DISPLAY en WAYLAND_DISPLAY zijn geen van beide gezet</translation>
    </message>
    <message>
        <source>cannot open the display %1: %2</source>
        <extracomment>%1 is the display&apos;s name, %2 why it does not open, in Qt&apos;s words.</extracomment>
        <translation>kan het beeldscherm %1 niet openen: %2</translation>
    </message>
    <message>
        <source>no platform plugin could start</source>
        <translation>geen enkele platform-plug-in kon starten</translation>
    </message>
</context>
<context>
    <name>EditBox</name>
    <message>
        <source>Typing undone: %1</source>
        <translation>Typen ongedaan gemaakt: %1</translation>
    </message>
    <message>
        <source>Typing redone: %1</source>
        <translation>Typen opnieuw gedaan: %1</translation>
    </message>
</context>
<context>
    <name>FolderClaim</name>
    <message>
        <source>another process</source>
        <translation>een ander proces</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>proces %1</translation>
    </message>
    <message>
        <source>process %1, %2</source>
        <translation>proces %1, %2</translation>
    </message>
    <message>
        <source>%1 could not be claimed (%2), so nothing keeps a second program off its Timers.Ini.</source>
        <translation>%1 kon niet worden vastgelegd (%2), dus niets houdt een tweede programma weg bij het Timers.Ini-bestand.</translation>
    </message>
</context>
<context>
    <name>FolderDoor</name>
    <message>
        <source>the folder cannot be looked at</source>
        <translation>de map is niet te bekijken</translation>
    </message>
    <message>
        <source>No door for a second start could be made (%1), so a second start in this folder is refused instead of bringing these windows to the front.</source>
        <translation>Er kon geen ingang voor een tweede start worden gemaakt (%1); een tweede start in deze map wordt daarom geweigerd, in plaats van dat hij deze vensters naar voren haalt.</translation>
    </message>
</context>
<context>
    <name>FrmController</name>
    <message>
        <source>LAN address</source>
        <translation>LAN-adres</translation>
    </message>
    <message>
        <source>The controller&apos;s address on the local network, which Connect by LAN dials: an IPv4 address such as 192.168.1.50, an IPv6 address, or a host name.</source>
        <translation>Het adres van de controller op het lokale netwerk, dat Connect by LAN kiest: een IPv4-adres zoals 192.168.1.50, een IPv6-adres of een hostnaam.</translation>
    </message>
    <message>
        <source>Internet address</source>
        <translation>Internetadres</translation>
    </message>
    <message>
        <source>The controller&apos;s address on the Internet, which Connect by Internet and ConnIP dial: a host name such as controller.example.net, or an IPv4 or IPv6 address.</source>
        <translation>Het adres van de controller op internet, dat Connect by Internet en ConnIP kiezen: een hostnaam zoals controller.example.net, of een IPv4- of IPv6-adres.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>The controller&apos;s port, a number from 1 to 65535: 4712 unless the controller was set to another. Every LAN connect sets it; an Internet connect keeps the link&apos;s.</source>
        <translation>De poort van de controller, een getal van 1 tot 65535: 4712, tenzij de controller op een andere is ingesteld. Elke LAN-verbinding zet hem; een internetverbinding houdt die van de verbinding.</translation>
    </message>
    <message>
        <source>&amp;LAN address:</source>
        <translation>&amp;LAN-adres:</translation>
    </message>
    <message>
        <source>&amp;Internet address:</source>
        <translation>&amp;Internetadres:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Poort:</translation>
    </message>
    <message>
        <source>OK uses them from the next connect on, for this run.</source>
        <translation>OK gebruikt ze vanaf de volgende verbinding, voor deze keer.</translation>
    </message>
    <message>
        <source>OK keeps what you changed in %1 and uses it from the next connect on; a link that stands goes on to its own close.</source>
        <translation>OK bewaart wat u hebt gewijzigd in %1 en gebruikt het vanaf de volgende verbinding; een verbinding die staat, loopt door tot ze zelf sluit.</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <translation>%1 geweigerd: %2</translation>
    </message>
    <message>
        <source> Nothing was kept.</source>
        <translation> Er is niets bewaard.</translation>
    </message>
    <message>
        <source>Not kept: %1: %2.</source>
        <translation>Niet bewaard: %1: %2.</translation>
    </message>
</context>
<context>
    <name>FrmDagoverzicht</name>
    <message>
        <source>The whole schedule as a picture of the day, one row a switch, kept up to date with the schedule window.</source>
        <translation>Het hele schema als beeld van de dag, een rij per schakelaar, steeds gelijk met het schemavenster.</translation>
    </message>
    <message>
        <source>Each switch&apos;s day. Enter goes to the row in the schedule window; Ctrl+C copies the selected rows&apos; schedules as text, Ctrl+V puts such text on them; a bar&apos;s end can be dragged to set that time, by the minute with Shift.</source>
        <translation>De dag van elke schakelaar. Enter gaat naar de rij in het schemavenster; Ctrl+C kopieert het schema van de gekozen rijen als tekst, Ctrl+V zet zulke tekst erop; sleep het einde van een balk om die tijd te zetten, per minuut met Shift.</translation>
    </message>
    <message>
        <source>The clipboard holds no schedule line such as &quot;I 3 Drie: timer 07:00-08:00 18:00-19:00&quot;%1; nothing was pasted</source>
        <translation>Op het klembord staat geen schemaregel zoals &quot;I 3 Drie: timer 07:00-08:00 18:00-19:00&quot;%1; er is niets geplakt</translation>
    </message>
    <message>
        <source>The overview has only its list: Enter goes to the row in the schedule window, Escape back to it</source>
        <translation>Het overzicht heeft alleen zijn lijst: Enter gaat naar de rij in het schemavenster, Escape terug hierheen</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 gekozen</translation>
    </message>
    <message>
        <source>%1 copied</source>
        <translation>%1 gekopieerd</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 tot en met %2</translation>
    </message>
    <message>
        <source>Day overview</source>
        <translation>Dagoverzicht</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Schakelaars</translation>
    </message>
</context>
<context>
    <name>FrmOrvik</name>
    <message>
        <source>%1 schedule lines do not fit from row %2 down; nothing was pasted</source>
        <translation>%1 schemaregels passen niet vanaf rij %2 naar beneden; er is niets geplakt</translation>
    </message>
    <message>
        <source>The schedule was set from outside: what was typed and not entered (%1) gave way to it</source>
        <translation>Het schema is van buitenaf gezet: wat getypt maar niet ingevoerd was (%1), heeft daarvoor plaatsgemaakt</translation>
    </message>
    <message>
        <source>The controller has not been sent the last changes.</source>
        <translation>De laatste wijzigingen zijn nog niet naar de controller gestuurd.</translation>
    </message>
    <message>
        <source>Send them now and then close, once the controller answers or after %1 seconds; close without sending them; or cancel and go back to the schedule. Unsent, they go with the next connect.</source>
        <translation>Stuur ze nu en sluit af zodra de controller antwoordt of na %1 seconden; sluit af zonder ze te sturen; of annuleer en ga terug naar het schema. Wat niet gestuurd is, gaat mee met de volgende verbinding.</translation>
    </message>
    <message>
        <source>&amp;Send and close</source>
        <translation>&amp;Sturen en sluiten</translation>
    </message>
    <message>
        <source>Close &amp;without sending</source>
        <translation>Sluiten &amp;zonder sturen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2</source>
        <translation>&quot;%1&quot; in %2</translation>
    </message>
</context>
<context>
    <name>FrmTcpClient</name>
    <message>
        <source>The last connect or send error: its number, then its text. &quot;No Error&quot; until the first one; Disconnect and the link&apos;s own close empty it. After an error, Disconnect comes before a new connect: until then Connect by LAN and Connect by Internet stay off.</source>
        <translation>De laatste fout bij verbinden of sturen: eerst het nummer, dan de tekst. &quot;No Error&quot; tot de eerste fout; Disconnect en het sluiten van de verbinding zelf maken het vak leeg. Na een fout komt Disconnect vóór een nieuwe verbinding: tot dan blijven Connect by LAN en Connect by Internet uit.</translation>
    </message>
    <message>
        <source>The controller&apos;s last answer, its control bytes shown as symbols such as ␀ and ␊, never obeyed.</source>
        <translation>Het laatste antwoord van de controller; stuurtekens staan er als symbolen zoals ␀ en ␊ en worden nooit uitgevoerd.</translation>
    </message>
    <message>
        <source>The length of the controller&apos;s last answer, in bytes.</source>
        <translation>De lengte van het laatste antwoord van de controller, in bytes.</translation>
    </message>
    <message>
        <source>on the local network</source>
        <translation>op het lokale netwerk</translation>
    </message>
    <message>
        <source>on the Internet</source>
        <translation>op internet</translation>
    </message>
    <message>
        <source>Does what Connect by Internet does. </source>
        <translation>Doet wat Connect by Internet doet. </translation>
    </message>
    <message>
        <source>Closes the link to the controller and empties the Error box.</source>
        <translation>Sluit de verbinding met de controller en maakt het vak Error leeg.</translation>
    </message>
    <message>
        <source>Where the link to the controller stands: Closed, Resolving Host, Connecting, Connected, Peer is closing or Error.</source>
        <translation>Hoe de verbinding met de controller ervoor staat: Closed, Resolving Host, Connecting, Connected, Peer is closing of Error.</translation>
    </message>
    <message>
        <source>When checked, a schedule the controller has not answered goes to it by itself, %1 seconds after the last change, by the connect button last used; a failed try is tried again 1, 2, 5 and 10 minutes later and then every 15 minutes, and the program&apos;s end sends the last changes.</source>
        <translation>Aangevinkt gaat een schema waar de controller nog niet op heeft geantwoord er vanzelf heen, %1 seconden na de laatste wijziging, via de verbindknop die het laatst is gebruikt; een mislukte poging wordt 1, 2, 5 en 10 minuten later herhaald en daarna elk kwartier, en bij het afsluiten van het programma gaan de laatste wijzigingen mee.</translation>
    </message>
    <message>
        <source>The link window closes with the program: close the Timers window to end it</source>
        <translation>Het verbindingsvenster sluit samen met het programma: sluit het Timers-venster om het te beëindigen</translation>
    </message>
    <message>
        <source> Now: </source>
        <translation> Nu: </translation>
    </message>
    <message>
        <source>Sets the controller&apos;s LAN address, Internet address and port, kept for the next connect (Ctrl+K).</source>
        <translation>Stelt het LAN-adres, het internetadres en de poort van de controller in, bewaard voor de volgende verbinding (Ctrl+K).</translation>
    </message>
    <message>
        <source>Connects to the controller %1: %2. While the link stands, the whole schedule goes out every second; three seconds after the controller answers, the link closes.</source>
        <translation>Verbindt met de controller %1: %2. Zolang de verbinding staat, gaat elke seconde het hele schema eruit; drie seconden nadat de controller antwoordt, gaat de verbinding dicht.</translation>
    </message>
    <message>
        <source> Connect by LAN dials %1; Connect by Internet dials %2.</source>
        <translation> Connect by LAN kiest %1; Connect by Internet kiest %2.</translation>
    </message>
    <message>
        <source>Link Error: %1. Disconnect before a new connect</source>
        <translation>Verbinding Error: %1. Eerst Disconnect, dan een nieuwe verbinding</translation>
    </message>
    <message>
        <source>Link %1</source>
        <translation>Verbinding %1</translation>
    </message>
    <message>
        <source>The changes were not sent; trying again in 1 minute</source>
        <translation>De wijzigingen zijn niet gestuurd; over 1 minuut een nieuwe poging</translation>
    </message>
    <message>
        <source>The changes were not sent; trying again in %1 minutes</source>
        <translation>De wijzigingen zijn niet gestuurd; over %1 minuten een nieuwe poging</translation>
    </message>
    <message>
        <source>Controller answered: %1</source>
        <translation>De controller antwoordde: %1</translation>
    </message>
    <message>
        <source>Received response length</source>
        <translation>Lengte van het ontvangen antwoord</translation>
    </message>
    <message>
        <source>Received response</source>
        <translation>Ontvangen antwoord</translation>
    </message>
</context>
<context>
    <name>Modes</name>
    <message>
        <source>Timer: the switch is on within its two windows and off outside them.</source>
        <translation>Timer: de schakelaar staat aan binnen zijn twee vensters en uit daarbuiten.</translation>
    </message>
    <message>
        <source>Always on.</source>
        <translation>Altijd aan.</translation>
    </message>
    <message>
        <source>Always off.</source>
        <translation>Altijd uit.</translation>
    </message>
    <message>
        <source>Light mode: kept in the file and shown here, but the program does not switch by light and sends the controller nothing for this switch.</source>
        <translation>Stand Licht: bewaard in het bestand en hier getoond, maar het programma schakelt niet op licht en stuurt de controller niets voor deze schakelaar.</translation>
    </message>
    <message>
        <source>timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>always on</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>always off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>light</source>
        <translation>Licht</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>
Start Timers from the desktop menu or with timers-start, which makes a working folder with the starter schedule, or copy the starter file %1 into this folder.</source>
        <translation>
Start Timers vanuit het menu van het bureaublad of met timers-start, dat een werkmap met het beginschema maakt, of kopieer het beginbestand %1 naar deze map.</translation>
    </message>
    <message>
        <source>
To begin with the starter schedule, copy %1 into this folder.</source>
        <translation>
Kopieer %1 naar deze map om met het beginschema te beginnen.</translation>
    </message>
    <message>
        <source>Timers is already running in %1 (%2); its windows are brought to the front.</source>
        <translation>Timers draait al in %1 (%2); de vensters ervan worden naar voren gehaald.</translation>
    </message>
    <message>
        <source>Timers is already running in %1 (%2)</source>
        <translation>Timers draait al in %1 (%2)</translation>
    </message>
    <message>
        <source>%1. One program at a time keeps a folder&apos;s Timers.Ini: this one ends and leaves the file as it is.</source>
        <translation>%1. Eén programma tegelijk houdt het Timers.Ini-bestand van een map bij: dit programma stopt en laat het bestand zoals het is.</translation>
    </message>
    <message>
        <source>%1, and did not let it go within %2 s. One program at a time keeps a folder&apos;s Timers.Ini: this one ends and leaves the file as it is.</source>
        <translation>%1 en liet de map niet binnen %2 s los. Eén programma tegelijk houdt het Timers.Ini-bestand van een map bij: dit programma stopt en laat het bestand zoals het is.</translation>
    </message>
</context>
<context>
    <name>RefusalBalloon</name>
    <message>
        <source>Why the control above or below was refused, for a few seconds or until the next edit.</source>
        <translation>Waarom het veld erboven of eronder werd geweigerd, een paar seconden lang of tot de volgende wijziging.</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Geweigerd</translation>
    </message>
</context>
<context>
    <name>RefusalLine</name>
    <message>
        <source>Why the last typed time or paste was refused, for a few seconds or until the next edit.</source>
        <translation>Waarom de laatst getypte tijd of het laatste plakken werd geweigerd, een paar seconden lang of tot de volgende wijziging.</translation>
    </message>
    <message>
        <source>Nothing refused</source>
        <translation>Niets geweigerd</translation>
    </message>
</context>
<context>
    <name>RowLine</name>
    <message>
        <source>no mode it knows (timer, always on, always off, light or mode and a number)</source>
        <translation>geen stand die het kent (timer, always on, always off, light of mode met een getal)</translation>
    </message>
    <message>
        <source>sunrise and sunset are for timers --apply, which knows the day</source>
        <translation>sunrise en sunset zijn voor timers --apply, dat de dag kent</translation>
    </message>
    <message>
        <source>&quot;%1&quot; falls outside the day, with %2 at %3</source>
        <translation>&quot;%1&quot; valt buiten de dag, met %2 om %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no time of day, in &quot;%2&quot;</source>
        <translation>&quot;%1&quot; is geen tijd van de dag, in &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no window of two times</source>
        <translation>&quot;%1&quot; is geen venster van twee tijden</translation>
    </message>
    <message>
        <source>a note after the row (&quot;%1&quot;): a comment is a line of its own that starts with #</source>
        <translation>een opmerking achter de rij (&quot;%1&quot;): commentaar is een eigen regel die met # begint</translation>
    </message>
    <message>
        <source>a window too many, &quot;%1&quot; before &quot;%2 %3&quot;: a row has two</source>
        <translation>een venster te veel, &quot;%1&quot; voor &quot;%2 %3&quot;: een rij heeft er twee</translation>
    </message>
    <message>
        <source>one window, &quot;%1&quot;: a row has two, or none to keep its times</source>
        <translation>één venster, &quot;%1&quot;: een rij heeft er twee, of geen om de eigen tijden te houden</translation>
    </message>
    <message>
        <source>its times are out of order</source>
        <translation>de tijden staan niet op volgorde</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>regel %1: %2</translation>
    </message>
</context>
<context>
    <name>ScheduleForm</name>
    <message>
        <source>Opens the day&apos;s overview, Ctrl+D: every switch&apos;s day as bars over the hours, to read at a glance, drag, copy and paste.</source>
        <translation>Opent het Dagoverzicht, Ctrl+D: de dag van elke schakelaar als balken over de uren, om in één oogopslag te lezen, te slepen, te kopiëren en te plakken.</translation>
    </message>
    <message>
        <source>The time now, by this computer&apos;s clock.</source>
        <translation>De tijd nu, volgens de klok van deze computer.</translation>
    </message>
    <message>
        <source>The light level now, for light mode; the program measures none itself.</source>
        <translation>Het lichtniveau nu, voor de stand Licht; het programma meet zelf geen licht.</translation>
    </message>
    <message>
        <source>Current time</source>
        <translation>Tijd Nu</translation>
    </message>
    <message>
        <source>Light level</source>
        <translation>Licht nivo</translation>
    </message>
</context>
<context>
    <name>ScheduleHistory</name>
    <message>
        <source>Undone: %1</source>
        <translation>Ongedaan gemaakt: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Opnieuw gedaan: %1</translation>
    </message>
</context>
<context>
    <name>Script</name>
    <message>
        <source>standard input</source>
        <translation>de standaardinvoer</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 is niet te lezen: %2</translation>
    </message>
    <message>
        <source>%1 holds more than the 1 MiB of lines a schedule may take; nothing was changed</source>
        <translation>%1 bevat meer dan de 1 MiB aan regels die een schema mag hebben; er is niets veranderd</translation>
    </message>
    <message>
        <source>%1 holds binary data, not lines of text; nothing was changed</source>
        <translation>%1 bevat binaire gegevens, geen regels tekst; er is niets veranderd</translation>
    </message>
    <message>
        <source>the window that keeps this folder did not answer.</source>
        <translation>het venster dat deze map bijhoudt, gaf geen antwoord.</translation>
    </message>
    <message>
        <source>nothing was changed</source>
        <translation>er is niets veranderd</translation>
    </message>
    <message>
        <source>Timers is already running in %1 (%2), and %3: this script leaves the file as it is.</source>
        <translation>Timers draait al in %1 (%2), en %3: dit script laat het bestand zoals het is.</translation>
    </message>
    <message>
        <source>its window cannot be asked</source>
        <translation>het venster is niet te vragen</translation>
    </message>
    <message>
        <source>did not let it go within %1 s</source>
        <translation>het liet de map niet binnen %1 s los</translation>
    </message>
    <message>
        <source>%1 holds more than sixteen records, which a save would lose: nothing was changed</source>
        <translation>%1 bevat meer dan zestien records, die opslaan zou verliezen: er is niets veranderd</translation>
    </message>
    <message>
        <source>the lines</source>
        <translation>de regels</translation>
    </message>
</context>
<context>
    <name>ScriptLines</name>
    <message>
        <source>a byte-order mark (U+FEFF) at column %1, which only the very start of the lines may hold</source>
        <translation>een bytevolgordeteken (U+FEFF) in kolom %1, dat alleen helemaal aan het begin van de regels mag staan</translation>
    </message>
    <message>
        <source>byte %1 at column %2 is not UTF-8: the lines are to be saved as UTF-8</source>
        <translation>byte %1 in kolom %2 is geen UTF-8: sla de regels op als UTF-8</translation>
    </message>
    <message>
        <source>it is longer than a row&apos;s line can be (%1 bytes)</source>
        <translation>de regel is langer dan de regel van een rij kan zijn (%1 bytes)</translation>
    </message>
    <message>
        <source>no row&apos;s label before a colon, such as &quot;I 3:&quot;</source>
        <translation>geen naam van een rij voor een dubbele punt, zoals &quot;I 3:&quot;</translation>
    </message>
    <message>
        <source>it starts with no row&apos;s label, I 1 to IV 4</source>
        <translation>de regel begint niet met de naam van een rij, I 1 tot IV 4</translation>
    </message>
    <message>
        <source>it sets %1, which line %2 sets already: one line a row</source>
        <translation>de regel zet %1, dat regel %2 al zet: één regel per rij</translation>
    </message>
</context>
<context>
    <name>Simulator</name>
    <message>
        <source>Listen on &lt;address&gt; (default 127.0.0.1).</source>
        <translation>Luisteren op &lt;address&gt; (standaard 127.0.0.1).</translation>
    </message>
    <message>
        <source>Listen on &lt;port&gt; (default 4712).</source>
        <translation>Luisteren op &lt;port&gt; (standaard 4712).</translation>
    </message>
    <message>
        <source>Answer each message with &lt;text&gt; (default OK).</source>
        <translation>Elk bericht beantwoorden met &lt;text&gt; (standaard OK).</translation>
    </message>
    <message>
        <source>Answer nothing.</source>
        <translation>Niets antwoorden.</translation>
    </message>
    <message>
        <source>Close the connection after each message instead of answering.</source>
        <translation>De verbinding na elk bericht sluiten in plaats van te antwoorden.</translation>
    </message>
    <message>
        <source>A message ends after &lt;ms&gt; without data (default 300).</source>
        <translation>Een bericht eindigt na &lt;ms&gt; zonder gegevens (standaard 300).</translation>
    </message>
    <message>
        <source>Stands in for the switch controller: listens for the Timers program, prints every schedule message it
receives as a table (channel, group and unit, always on, always off or the two windows), reports
malformed records, and answers each message. Point the program at it for one run with
timers --controller 127.0.0.1, then click &quot;Connect by LAN&quot;.</source>
        <translation>Neemt de plaats in van de controller van de schakelaars: luistert naar het programma Timers, drukt elk schemabericht dat
binnenkomt af als tabel (kanaal, groep en nummer, altijd aan, altijd uit of de twee vensters), meldt
misvormde records en beantwoordt elk bericht. Laat het programma er voor één keer naar wijzen met
timers --controller 127.0.0.1 en klik dan op &quot;Connect by LAN&quot;.</translation>
    </message>
</context>
<context>
    <name>SunTimes</name>
    <message>
        <source>sunrise and sunset need the place: set Latitude and Longitude in %1, in degrees, north and east positive, such as Latitude=52.37 and Longitude=4.89</source>
        <translation>sunrise en sunset hebben de plaats nodig: zet Latitude en Longitude in %1, in graden, noord en oost positief, zoals Latitude=52.37 en Longitude=4.89</translation>
    </message>
    <message>
        <source>it stays up all day</source>
        <translation>ze blijft de hele dag boven de horizon</translation>
    </message>
    <message>
        <source>it stays down all day</source>
        <translation>ze blijft de hele dag onder de horizon</translation>
    </message>
    <message>
        <source>the sun rises on another day than %1 by this computer&apos;s clock</source>
        <translation>de zon komt volgens de klok van deze computer op een andere dag op dan %1</translation>
    </message>
    <message>
        <source>the sun does not rise there on %1: %2</source>
        <translation>de zon komt daar op %1 niet op: %2</translation>
    </message>
    <message>
        <source>the sun sets on another day than %1 by this computer&apos;s clock</source>
        <translation>de zon gaat volgens de klok van deze computer op een andere dag onder dan %1</translation>
    </message>
    <message>
        <source>the sun does not set there on %1: %2</source>
        <translation>de zon gaat daar op %1 niet onder: %2</translation>
    </message>
</context>
<context>
    <name>TimeBox</name>
    <message>
        <source>%1 is not a time; %2 kept</source>
        <translation>%1 is geen tijd; %2 blijft staan</translation>
    </message>
    <message>
        <source>%1 is neither a time nor a schedule line; nothing was pasted</source>
        <translation>%1 is geen tijd en geen schemaregel; er is niets geplakt</translation>
    </message>
    <message>
        <source>That would be no time; %1 kept</source>
        <translation>Dat zou geen tijd zijn; %1 blijft staan</translation>
    </message>
    <message>
        <source>%1 can be no time; %2 not typed</source>
        <translation>%1 kan geen tijd zijn; %2 niet getypt</translation>
    </message>
    <message>
        <source>Kept %1</source>
        <translation>%1 blijft staan</translation>
    </message>
</context>
</TS>
