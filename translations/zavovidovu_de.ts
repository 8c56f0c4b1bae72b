<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>Application is already running</source>
        <translation>Das Programm läuft bereits</translation>
    </message>
    <message>
        <source>VX Zavovidovu cannot start: it found no folder where it may keep the lock file that lets only one copy of it run. Free some disk space, or make your runtime, cache or configuration folder writable, and start it again.</source>
        <translation>VX Zavovidovu kann nicht starten: Es findet keinen Ordner für die Sperrdatei, die dafür sorgt, dass nur eine Kopie des Programms läuft. Schaffen Sie etwas Platz auf dem Datenträger oder machen Sie Ihren Laufzeit-, Cache- oder Konfigurationsordner beschreibbar, und starten Sie es dann erneut.</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Aries</source>
        <translation>Widder</translation>
    </message>
    <message>
        <source>Adventurous, Egoistic, Self-Confident, Energetic</source>
        <translation>Abenteuerlustig, Eigensinnig, Selbstbewusst, Energiegeladen</translation>
    </message>
    <message>
        <source>Sorrel, Chestnut</source>
        <translation>Hellfuchs, Fuchs</translation>
    </message>
    <message>
        <source>They have a small stature. They are usually active and fun horses. They are impatient about everything. They usually are very sensitive about how you deal with them and may not live for very long.</source>
        <translation>Widder-Pferde sind eher klein, meist lebhaft und machen viel Freude. Geduld ist nicht ihre Stärke. Wie man mit ihnen umgeht, nehmen sie sehr genau, und sie werden oft nicht sehr alt.</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Stier</translation>
    </message>
    <message>
        <source>Dominating, Cautious, Harmonious, Rigid</source>
        <translation>Dominant, Vorsichtig, Ausgeglichen, Unnachgiebig</translation>
    </message>
    <message>
        <source>Chestnut, Chocolate</source>
        <translation>Fuchs, Schokofuchs</translation>
    </message>
    <message>
        <source>They are usually small but well balanced. They are not highly energetic but can be very stubborn. They may also be short tempered sometimes. They need to be trained well in their childhood so that they perform to their capacity as adults. They may be cranky as they grow older.</source>
        <translation>Stier-Pferde sind meist klein, aber gut ausbalanciert. Sie sind keine Energiebündel, können aber sehr stur und manchmal auch schnell gereizt sein. Damit sie später zeigen, was in ihnen steckt, brauchen sie als Fohlen eine gute Ausbildung. Mit dem Alter können sie launisch werden.</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Zwillinge</translation>
    </message>
    <message>
        <source>Outgoing, Cheerful, Happy, Kind, Gentle</source>
        <translation>Aufgeschlossen, Fröhlich, Glücklich, Freundlich, Sanft</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Keine Angabe</translation>
    </message>
    <message>
        <source>These horses will be tall, smart and energetic. They will be the kind of race horses you would like to have. But they may not be able to focus on one thing for long. They may suffer from respiratory infections.</source>
        <translation>Zwillinge-Pferde sind groß, klug und voller Energie – genau die Art Rennpferd, die man gern im Stall hätte. Lange bei einer Sache bleiben sie allerdings selten. Sie neigen zu Atemwegsinfekten.</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Krebs</translation>
    </message>
    <message>
        <source>Sensitive, Intuitive, Moody, Cautious</source>
        <translation>Sensibel, Intuitiv, Launisch, Vorsichtig</translation>
    </message>
    <message>
        <source>Light Brown</source>
        <translation>Hellbrauner</translation>
    </message>
    <message>
        <source>These horses are easy to maintain. They are large and sturdy. They have glowing coats. They are very moody and good for field work. They may not have much speed. They may be colic.</source>
        <translation>Krebs-Pferde sind pflegeleicht, groß und kräftig, mit glänzendem Fell. Sie sind sehr launisch und eignen sich gut für die Arbeit auf dem Feld. Schnell sind sie eher nicht. Sie können zu Koliken neigen.</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Löwe</translation>
    </message>
    <message>
        <source>Flamboyant, Cheerful, Arrogant, Warm-Hearted, Generous, Confident</source>
        <translation>Extravagant, Fröhlich, Arrogant, Warmherzig, Großzügig, Selbstsicher</translation>
    </message>
    <message>
        <source>They look and behave like kings. There is something regal about these horses from their tail, hair, coats to their mane. They do not like to be handled on their head. They hate water and bathing. They get upset over small changes. They make good show horses. They have a good memory and can be well trained. They may suffer from back and heart problems.</source>
        <translation>Löwe-Pferde sehen aus wie Könige und benehmen sich auch so: Vom Schweif über das Fell bis zur Mähne haben sie etwas Majestätisches. Am Kopf lassen sie sich nicht gern anfassen. Wasser und Baden hassen sie, und schon kleine Veränderungen bringen sie aus der Fassung. Sie sind gute Schaupferde, haben ein gutes Gedächtnis und lassen sich gut ausbilden. Sie können Rücken- und Herzprobleme bekommen.</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Jungfrau</translation>
    </message>
    <message>
        <source>Obsessive, Perfectionist, Clean, Placid. Nervous</source>
        <translation>Pedantisch, Perfektionistisch, Reinlich, Gelassen, Nervös</translation>
    </message>
    <message>
        <source>The horse of this sign may be the complaining types. They may be shy and fearful. They run good in short bursts and can be handled well by experienced riders. They may have stomach related problems.</source>
        <translation>Jungfrau-Pferde können zu den Nörglern gehören, dazu scheu und ängstlich. Auf kurzen Strecken laufen sie gut, und erfahrene Reiter kommen gut mit ihnen zurecht. Sie neigen zu Magenproblemen.</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Waage</translation>
    </message>
    <message>
        <source>Harmonious, Peaceful, Elegant, Beautiful</source>
        <translation>Harmonisch, Friedlich, Elegant, Schön</translation>
    </message>
    <message>
        <source>They are loving and gentle horses. They are good with children and can be easily handled by beginners. They are gentle and will allow to be touched and pampered.</source>
        <translation>Waage-Pferde sind liebevoll und sanft. Sie sind gut mit Kindern und auch für Anfänger leicht zu handhaben. Sie lassen sich gern anfassen und verwöhnen.</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Skorpion</translation>
    </message>
    <message>
        <source>Brave, Enduring, Intense, Pushy</source>
        <translation>Mutig, Ausdauernd, Leidenschaftlich, Drängelig</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>This horse is a stallion. They are usually shy. They are highly focused. They may be stubborn. They learn well when taught in childhood. They may suffer from stomach related problems.</source>
        <translation>Das Skorpion-Pferd ist ein echter Hengst. Meist ist es scheu, dabei sehr konzentriert und mitunter stur. Was es als Fohlen lernt, sitzt. Es kann zu Magenproblemen neigen.</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Schütze</translation>
    </message>
    <message>
        <source>Optimistic, Freedom, Loving, Adventurous, Happy</source>
        <translation>Optimistisch, Freiheitsliebend, Abenteuerlustig, Fröhlich</translation>
    </message>
    <message>
        <source>These horses will be active and alert. They will not be easy to handle as they have a mind of their own. They will be energetic and love freedom. They have a short span of attention.</source>
        <translation>Schütze-Pferde sind lebhaft und aufmerksam. Leicht zu handhaben sind sie nicht, denn sie haben ihren eigenen Kopf. Sie stecken voller Energie und lieben ihre Freiheit. Lange konzentrieren können sie sich nicht.</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Steinbock</translation>
    </message>
    <message>
        <source>Practical, Hard Working, Materialistic, Detached, Dependable</source>
        <translation>Praktisch, Fleißig, Materialistisch, Distanziert, Zuverlässig</translation>
    </message>
    <message>
        <source>Grey, Chestnut</source>
        <translation>Schimmel, Fuchs</translation>
    </message>
    <message>
        <source>These horses will be silly and childish as kids but mature into dependable adults. They may face some knee problem. They will perform well and work hard to please their masters.</source>
        <translation>Als Fohlen sind Steinbock-Pferde albern und verspielt, werden aber zu verlässlichen erwachsenen Pferden. Sie können Probleme mit den Knien bekommen. Sie bringen gute Leistungen und arbeiten hart, um ihren Besitzern zu gefallen.</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Wassermann</translation>
    </message>
    <message>
        <source>Telepathic, Individualistic, Freedom Loving, Stubborn</source>
        <translation>Telepathisch, Eigenwillig, Freiheitsliebend, Stur</translation>
    </message>
    <message>
        <source>These horses are very difficult to control since they have a mind of their own. They may have some problems with their ankles. They love to spend time in the outdoors. They have a curious mind and can endure hard work.</source>
        <translation>Wassermann-Pferde haben ihren eigenen Kopf und sind deshalb schwer zu lenken. Sie können Probleme mit den Fesselgelenken bekommen. Am liebsten sind sie draußen. Sie sind neugierig und halten auch harte Arbeit aus.</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Fische</translation>
    </message>
    <message>
        <source>Gentle, Intuitive, Loving</source>
        <translation>Sanft, Intuitiv, Liebevoll</translation>
    </message>
    <message>
        <source>This horse will be lost in his own world. They usually have expressive eyes. They may face foot problems and will not be good learners. They make good riding horses for children. They need to trust their rider completely before performing well for him.</source>
        <translation>Das Fische-Pferd lebt in seiner eigenen Welt und hat meist ausdrucksvolle Augen. Es kann Hufprobleme bekommen und lernt nicht besonders leicht. Für Kinder ist es ein gutes Reitpferd. Erst wenn es seinem Reiter voll vertraut, gibt es sein Bestes.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Window system plugin to use (xcb, wayland, offscreen, ...).</source>
        <translation>Zu verwendendes Fenstersystem-Plugin (xcb, wayland, offscreen, ...).</translation>
    </message>
    <message>
        <source>Folder of the window system plugins.</source>
        <translation>Ordner der Fenstersystem-Plugins.</translation>
    </message>
    <message>
        <source>Platform theme.</source>
        <translation>Plattform-Design.</translation>
    </message>
    <message>
        <source>Additional plugin to load; can be given more than once.</source>
        <translation>Zusätzlich zu ladendes Plugin; mehrfach angebbar.</translation>
    </message>
    <message>
        <source>Widget style (fusion, windows, ...).</source>
        <translation>Stil der Bedienelemente (fusion, windows, ...).</translation>
    </message>
    <message>
        <source>Style sheet file applied to every window.</source>
        <translation>Stylesheet-Datei, die auf jedes Fenster angewandt wird.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Ordnet die Fenster von rechts nach links an.</translation>
    </message>
    <message>
        <source>Geometry of the first window, as in 640x480+10+10.</source>
        <translation>Geometrie des ersten Fensters, etwa 640x480+10+10.</translation>
    </message>
    <message>
        <source>Default window icon.</source>
        <translation>Standard-Fenstersymbol.</translation>
    </message>
    <message>
        <source>Title of the first window.</source>
        <translation>Titel des ersten Fensters.</translation>
    </message>
    <message>
        <source>Restores the program from an earlier desktop session.</source>
        <translation>Stellt das Programm aus einer früheren Desktop-Sitzung wieder her.</translation>
    </message>
    <message>
        <source>Reports the number of widgets left at the end.</source>
        <translation>Meldet am Ende die Zahl der übrig gebliebenen Bedienelemente.</translation>
    </message>
    <message>
        <source>Loads Qt&apos;s testability library.</source>
        <translation>Lädt Qts Testbarkeits-Bibliothek.</translation>
    </message>
    <message>
        <source>Options for Qt&apos;s QML debugger.</source>
        <translation>Optionen für Qts QML-Debugger.</translation>
    </message>
    <message>
        <source>X11: display to use instead of $DISPLAY.</source>
        <translation>X11: Anzuzeigender Bildschirm statt $DISPLAY.</translation>
    </message>
    <message>
        <source>X11: instance name of the windows.</source>
        <translation>X11: Instanzname der Fenster.</translation>
    </message>
    <message>
        <source>X11: visual to use.</source>
        <translation>X11: Zu verwendendes Visual.</translation>
    </message>
    <message>
        <source>X11: never grab the mouse.</source>
        <translation>X11: Die Maus nie exklusiv belegen.</translation>
    </message>
    <message>
        <source>X11: grab the mouse even under a debugger.</source>
        <translation>X11: Die Maus auch unter einem Debugger exklusiv belegen.</translation>
    </message>
    <message>
        <source>X11: same as --qwindowgeometry.</source>
        <translation>X11: wie --qwindowgeometry.</translation>
    </message>
    <message>
        <source>X11: same as --qwindowicon.</source>
        <translation>X11: wie --qwindowicon.</translation>
    </message>
    <message>
        <source>X11: same as --qwindowtitle.</source>
        <translation>X11: wie --qwindowtitle.</translation>
    </message>
    <message>
        <source>Tells a horse&apos;s Western sun sign from its birth date.</source>
        <translation>Nennt das westliche Sonnenzeichen eines Pferdes nach seinem Geburtsdatum.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Mehr dazu mit „%1 --help“.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>kann nicht in die Standardausgabe schreiben</translation>
    </message>
</context>
<context>
    <name>FrmDisplay</name>
    <message>
        <source>My Horse&apos;s Sun Sign is %1. Color: %2</source>
        <translation>Sternzeichen meines Pferdes: %1. Farbe: %2</translation>
    </message>
</context>
<context>
    <name>FrmMain</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Please Enter Your Horse&apos;s Name !</source>
        <translation>Bitte geben Sie den Namen Ihres Pferdes ein!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Bitte prüfen Sie Tag und Monat!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>Bitte wählen Sie einen gültigen Tag oder Monat!</translation>
    </message>
    <message>
        <source>Please Enter only Letters</source>
        <translation>Bitte nur Buchstaben eingeben</translation>
    </message>
</context>
<context>
    <name>FrmNagScreen2</name>
    <message>
        <source>Rozizez Softwares, such as this can be created and maintained only with your support. The best way to support Ruridez is to visit Ruridez regularly and take part in the discussions and other activities on the board.</source>
        <translation>Rozizez-Programme wie dieses gibt es nur dank Ihrer Unterstützung. Am besten unterstützen Sie Ruridez, indem Sie regelmäßig vorbeischauen und im Forum mitdiskutieren.</translation>
    </message>
    <message>
        <source>Visit Ruridez regularly. Support Ruridez by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting Ruridez</source>
        <translation>Besuchen Sie Ruridez regelmäßig und machen Sie bei den Diskussionen mit. Ohne Ihre Besuche können wir diese Programme nicht pflegen und weiterentwickeln.</translation>
    </message>
    <message>
        <source>Ruridez is a FREE online discussion forum for all things rozizez. To help Ruridez develop and maintain this software visit Ruridez regularly.</source>
        <translation>Ruridez ist ein KOSTENLOSES Online-Forum rund um Rozizez. Helfen Sie uns, dieses Programm weiterzuentwickeln: Besuchen Sie Ruridez regelmäßig.</translation>
    </message>
    <message>
        <source>Ruridez needs your help. All you need to do is visit Ruridez regularly and take part in the various discussions and activites to help us maintain and develop more Rozizez Softwares.</source>
        <translation>Ruridez braucht Ihre Hilfe. Schauen Sie einfach regelmäßig vorbei und diskutieren Sie mit – so helfen Sie uns, weitere Rozizez-Programme zu entwickeln.</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>Eine E-Mail-Adresse enthält keine Leerzeichen</translation>
    </message>
    <message>
        <source>Your browser could not be opened with this recommendation. If your message is very long, please shorten it and try again.</source>
        <translation>Ihr Browser konnte mit dieser Empfehlung nicht geöffnet werden. Wenn Ihre Nachricht sehr lang ist, kürzen Sie sie bitte und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The closing screen of VX Zavovidovu. Exit ends the program; the form below refers a friend.</source>
        <translation>Der Abschiedsbildschirm von VX Zavovidovu. Beenden schließt das Programm; mit dem Formular darunter empfehlen Sie es einem Freund.</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Ihre E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Name Ihres Freundes</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>E-Mail-Adresse Ihres Freundes</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Ihre Nachricht</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Bitte geben Sie zwei verschiedene E-Mail-Adressen ein</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Bitte geben Sie Ihren Namen ein</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Bitte geben Sie Ihre Nachricht ein</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Bitte geben Sie den Namen Ihres Freundes ein</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Möglicherweise gibt es eine neue Version dieses Programms.<byte value="xd"/>Möchten Sie jetzt nach Updates suchen?</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>VX Zavovidovu v1.0</source>
        <translation>VX Zavovidovu v1.0</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <source>VX Zavovidovu generates the sun sign of your horse based on his or her date of birth. This sign gives you information about the horse&apos;s temperament and personality based on sun signs.</source>
        <translation>VX Zavovidovu ermittelt aus dem Geburtsdatum das Sonnenzeichen Ihres Pferdes. Das Zeichen verrät Ihnen einiges über Temperament und Charakter Ihres Pferdes.</translation>
    </message>
    <message>
        <source>Click here to visit </source>
        <translation>Besuchen Sie </translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Geschäftsidee für zu Hause: Starten Sie Ihr eigenes Internet-Geschäft und verdienen Sie online Geld. Dieses Programm gibt es auch ganz mit Ihrer Marke.</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>Hier klicken für mehr Infos</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>frmDisplay</name>
    <message>
        <source>VX Zavovidovu v1.0</source>
        <translation>VX Zavovidovu v1.0</translation>
    </message>
    <message>
        <source>The Most Popular Online Rozizez Discussion Forum. Click Here To Visit Ruridez Now.</source>
        <translation>Das beliebteste Online-Forum rund um Rozizez. Hier klicken und Ruridez besuchen.</translation>
    </message>
    <message>
        <source>VX Zavovidovu Result</source>
        <translation>VX Zavovidovu – Ergebnis</translation>
    </message>
    <message>
        <source>My Horse&apos;s Sun Sign is</source>
        <translation>Sternzeichen:</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Key Words</source>
        <translation>Wesen</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Wesen</translation>
    </message>
    <message>
        <source>More about the Sign</source>
        <translation>Mehr zum Zeichen</translation>
    </message>
    <message>
        <source>More about the sign</source>
        <translation>Mehr zum Zeichen</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Dieses Programm mit Ihrer Marke: mehr treue Besucher für Ihre Website. Ihr Name und Link hier. Details unter „Hilfe“. Hier klicken für mehr zum Co-Branding.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Geschäftsidee für zu Hause: Starten Sie Ihr Internet-Geschäft und verdienen Sie online Geld. Dieses Programm ganz mit Ihrer Marke – hier klicken für Details.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Website besuchen</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>Ü&amp;ber das Programm</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Spenden</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>Online &amp;Geld verdienen</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>VX Zavovidovu v1.0</source>
        <translation>VX Zavovidovu v1.0</translation>
    </message>
    <message>
        <source>The Most Popular Online Rozizez Discussion Forum. Click Here To Visit Ruridez Now.</source>
        <translation>Das beliebteste Online-Forum rund um Rozizez. Hier klicken und Ruridez besuchen.</translation>
    </message>
    <message>
        <source>Is your horse a Leo or a Capricorn? Does he like to stroll or ride fast like the wind? Know more about the attributes of your horse based on sun signs.</source>
        <translation>Ist Ihr Pferd Löwe oder Steinbock? Bummelt es gern oder fliegt es wie der Wind? Erfahren Sie mehr über sein Wesen nach seinem Sternzeichen.</translation>
    </message>
    <message>
        <source>Just input your horse&apos;s name and date of birth and generate your Zavovidovu reading !</source>
        <translation>Name und Geburtstag Ihres Pferdes eingeben, Zavovidovu-Deutung erhalten!</translation>
    </message>
    <message>
        <source>Input Required Details</source>
        <translation>Angaben zu Ihrem Pferd</translation>
    </message>
    <message>
        <source>Enter Your Horse&apos;s Name</source>
        <translation>Name Ihres Pferdes</translation>
    </message>
    <message>
        <source>Horse&apos;s name</source>
        <translation>Name des Pferdes</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Geboren am</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>Geburtsmonat</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>Geburtsjahr</translation>
    </message>
    <message>
        <source>Get My Horse&apos;s Sun Sign</source>
        <translation>Sternzeichen meines Pferdes ermitteln</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Dieses Programm mit Ihrer Marke: mehr treue Besucher für Ihre Website. Ihr Name und Link hier. Details unter „Hilfe“. Hier klicken für mehr zum Co-Branding.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Geschäftsidee für zu Hause: Starten Sie Ihr Internet-Geschäft und verdienen Sie online Geld. Dieses Programm ganz mit Ihrer Marke – hier klicken für Details.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Website besuchen</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>Ü&amp;ber das Programm</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Spenden</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>Online &amp;Geld verdienen</translation>
    </message>
</context>
<context>
    <name>frmNagScreen2</name>
    <message>
        <source>VX Zavovidovu v1.0</source>
        <translation>VX Zavovidovu v1.0</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <source>Click Here To Visit Ruridez Now</source>
        <translation>Hier klicken und Ruridez jetzt besuchen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Einem Freund empfehlen</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>Jetzt &amp;empfehlen</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>Ihre Nachricht</translation>
    </message>
    <message>
        <source>Download Rozizez Softwares</source>
        <translation>Rozizez-Programme laden</translation>
    </message>
    <message>
        <source>If you have enjoyed this software you will surely be interested in our other Rozizez Softwares. From a single software, we have now grown to become the world’s largest resource of rozizez softwares. Be it astrology, psychic, tarot, numerology or occult, we have programs in all fields thus giving our users a wide choice depending on their interests.                                                             All the programs in the Rozizez Softwares suite are simple and easy to use. They are not only fun to use but also very informative. Try them out today and share your experience with your friends and family. </source>
        <translation>Hat Ihnen dieses Programm gefallen? Dann werden Sie auch unsere anderen Rozizez-Programme mögen. Aus einem einzigen Programm ist die weltweit größte Sammlung von Rozizez-Software geworden: Astrologie, Hellsehen, Tarot, Numerologie oder Okkultes – für jedes Interesse ist etwas dabei.
Alle Rozizez-Programme sind einfach zu bedienen, machen Spaß und sind lehrreich. Probieren Sie sie gleich aus und erzählen Sie Freunden und Familie davon.</translation>
    </message>
    <message>
        <source>Click Here To Visit Rozizez Softwares</source>
        <translation>Hier klicken: Rozizez-Programme</translation>
    </message>
</context>
</TS>
